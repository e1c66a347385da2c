#include "list/Ordering.h"

#include "common/DottedQuad.h"
#include "list/Collation.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quornel {

namespace {

struct AddressKey {
    bool numeric = false;
    std::array<int64_t, 4> parts{};
};

AddressKey MakeAddressKey(std::string_view address)
{
    AddressKey key;
    const size_t colon = address.find(':');
    if (colon != std::string_view::npos)
        address = address.substr(0, colon);
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        size_t end = i < 3 ? address.find('.', start) : address.size();
        if (end == std::string_view::npos)
            return key;
        const std::optional<int64_t> value = ConvertAddressPart(address.substr(start, end - start));
        if (!value)
            return key;
        key.parts[static_cast<size_t>(i)] = *value;
        start = end + 1;
    }
    key.numeric = true;
    return key;
}

int CompareKeys(const AddressKey& a, const AddressKey& b)
{
    for (size_t i = 0; i < 4; ++i) {
        if (a.parts[i] != b.parts[i])
            return a.parts[i] > b.parts[i] ? 1 : -1;
    }
    return 0;
}

// The rank of every row's name in collation order: equal names, and names
// that collate as equal, share a rank. Lists repeat names a lot ("CS Server"),
// so each distinct name is collated once. Most comparisons of the distinct
// keys are settled by eight key bytes held beside them, taken past the prefix
// that all keys share (think "Server 1", "Server 2").
std::vector<uint32_t> NameRanks(const ServerList& list)
{
    const size_t n = list.size();
    std::vector<uint32_t> distinctOf(n);
    std::vector<uint32_t> firstRow; // a row holding each distinct name
    {
        std::vector<uint32_t> slots(std::max<size_t>(16, 2 * n), 0); // distinct id + 1
        const size_t capacity = slots.size();
        const std::hash<std::string_view> hash;
        for (size_t row = 0; row < n; ++row) {
            const std::string_view name = list.Name(row);
            size_t slot = hash(name) % capacity;
            while (slots[slot] != 0 && list.Name(firstRow[slots[slot] - 1]) != name)
                slot = slot + 1 == capacity ? 0 : slot + 1;
            if (slots[slot] == 0) {
                firstRow.push_back(static_cast<uint32_t>(row));
                slots[slot] = static_cast<uint32_t>(firstRow.size());
            }
            distinctOf[row] = slots[slot] - 1;
        }
    }

    // Learning the ASCII weights takes about as long as collating 30,000
    // names, once; fewer names go through ICU.
    constexpr size_t kAsciiWeightsFrom = size_t{1} << 15;
    SortKeys keys;
    const bool allAscii = firstRow.size() >= kAsciiWeightsFrom &&
                          std::all_of(firstRow.begin(), firstRow.end(), [&](uint32_t row) { return IsAscii(list.Name(row)); }) &&
                          NameAsciiWeights().usable;
    for (const uint32_t row : firstRow) {
        if (allAscii)
            keys.AddAscii(list.Name(row), NameAsciiWeights());
        else
            keys.Add(list.Name(row));
    }
    keys.Finish();
    struct Item {
        uint64_t window;
        uint32_t distinct;
    };
    const size_t skip = keys.CommonPrefix();
    std::vector<Item> items(firstRow.size());
    for (size_t d = 0; d < items.size(); ++d)
        items[d] = Item{keys.Window(d, skip), static_cast<uint32_t>(d)};
    const auto rest = [&](uint32_t d) {
        const std::string_view key = keys.Key(d);
        return key.size() > skip + 8 ? key.substr(skip + 8) : std::string_view();
    };
    std::sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        return a.window != b.window ? a.window < b.window : rest(a.distinct) < rest(b.distinct);
    });
    std::vector<uint32_t> rankOf(items.size());
    uint32_t rank = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0 && (items[i].window != items[i - 1].window || rest(items[i].distinct) != rest(items[i - 1].distinct)))
            ++rank;
        rankOf[items[i].distinct] = rank;
    }
    for (uint32_t& d : distinctOf)
        d = rankOf[d];
    return distinctOf;
}

// Bottom-up merge sort of positions; takes from the right run only when the
// comparison says strictly before, which keeps equal rows in order. It needs
// nothing of the comparison to finish or to keep every element once.
template <typename Compare>
void StableMergeSort(std::vector<uint32_t>& order, Compare compare)
{
    const size_t n = order.size();
    std::vector<uint32_t> buffer(n);
    // Short runs by insertion sort first.
    constexpr size_t kRun = 16;
    for (size_t start = 0; start < n; start += kRun) {
        const size_t end = std::min(start + kRun, n);
        for (size_t i = start + 1; i < end; ++i) {
            const uint32_t value = order[i];
            size_t j = i;
            while (j > start && compare(value, order[j - 1]) < 0) {
                order[j] = order[j - 1];
                --j;
            }
            order[j] = value;
        }
    }
    for (size_t width = kRun; width < n; width *= 2) {
        for (size_t left = 0; left < n; left += 2 * width) {
            const size_t mid = std::min(left + width, n);
            const size_t right = std::min(left + 2 * width, n);
            size_t i = left, j = mid, k = left;
            if (mid >= right || compare(order[mid], order[mid - 1]) >= 0) {
                std::copy(order.begin() + static_cast<ptrdiff_t>(left), order.begin() + static_cast<ptrdiff_t>(right),
                          buffer.begin() + static_cast<ptrdiff_t>(left));
                continue;
            }
            while (i < mid && j < right)
                buffer[k++] = compare(order[j], order[i]) < 0 ? order[j++] : order[i++];
            while (i < mid)
                buffer[k++] = order[i++];
            while (j < right)
                buffer[k++] = order[j++];
        }
        order.swap(buffer);
    }
}

// The common form of MakeAddressKey's reading, read quickly: a host that is
// a strict dotted quad.
std::optional<uint32_t> PlainByteAddress(std::string_view address)
{
    return ParseDottedQuad(address.substr(0, address.find(':')));
}

// Dotted addresses whose four parts are bytes, as one 32-bit number each:
// comparing those numbers is CompareKeys. Empty when any address is not of
// that kind.
std::vector<uint64_t> ByteAddressKeys(const ServerList& list, bool ascending)
{
    const size_t n = list.size();
    std::vector<uint64_t> keys(n);
    for (size_t i = 0; i < n; ++i) {
        const std::string_view address = list.Address(i);
        std::optional<uint32_t> packed = PlainByteAddress(address);
        if (!packed) {
            // Signs and the like: the general reading decides.
            const AddressKey key = MakeAddressKey(address);
            if (!key.numeric)
                return {};
            packed = 0;
            for (const int64_t part : key.parts) {
                if (part < 0 || part > 255)
                    return {};
                packed = *packed << 8 | static_cast<uint32_t>(part);
            }
        }
        const uint64_t key = ascending ? *packed : ~*packed;
        // The position in the low half keeps equal keys in their order.
        keys[i] = key << 32 | i;
    }
    return keys;
}

// Stable LSD radix sort on the high 32 bits, one byte per pass; a pass whose
// byte is the same everywhere is skipped.
void RadixSortHighHalf(std::vector<uint64_t>& keys)
{
    std::vector<uint64_t> buffer(keys.size());
    for (int shift = 32; shift < 64; shift += 8) {
        std::array<size_t, 256> counts{};
        for (const uint64_t key : keys)
            ++counts[(key >> shift) & 0xff];
        if (std::find(counts.begin(), counts.end(), keys.size()) != counts.end())
            continue;
        size_t total = 0;
        for (size_t& count : counts) {
            const size_t start = total;
            total += count;
            count = start;
        }
        for (const uint64_t key : keys)
            buffer[counts[(key >> shift) & 0xff]++] = key;
        keys.swap(buffer);
    }
}

void ApplyOrder(ServerList& list, const std::vector<uint32_t>& order)
{
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i] != i) {
            list.Permute(order);
            return;
        }
    }
}

} // namespace

std::optional<int64_t> ConvertAddressPart(std::string_view text)
{
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
        negative = digits[0] == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty())
        return std::nullopt;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    // Read the magnitude as unsigned so that the most negative value fits.
    uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    if (negative) {
        if (magnitude > static_cast<uint64_t>(INT64_MAX) + 1)
            return std::nullopt;
        return static_cast<int64_t>(0 - magnitude);
    }
    if (magnitude > static_cast<uint64_t>(INT64_MAX))
        return std::nullopt;
    return static_cast<int64_t>(magnitude);
}

int CompareRows(const SortState& state, std::string_view addressA, std::string_view nameA,
                     std::string_view addressB, std::string_view nameB)
{
    int result = 0;
    if (state.key == SortKey::Address) {
        const AddressKey a = MakeAddressKey(addressA);
        const AddressKey b = MakeAddressKey(addressB);
        result = a.numeric && b.numeric ? CompareKeys(a, b) : CompareNames(addressA, addressB);
    } else if (state.key == SortKey::Name) {
        result = CompareNames(nameA, nameB);
    }
    return state.ascending ? result : -result;
}

bool ApplySortClick(SortState& state, SortKey key)
{
    if (key == SortKey::None)
        return false;
    if (key == state.key) {
        state.ascending = !state.ascending;
    } else {
        state.key = key;
        state.ascending = true;
    }
    return true;
}

bool SortBy(ServerList& list, SortState& state, SortKey key, const StatusOrdering* status)
{
    if (IsStatusKey(key) && status == nullptr)
        return false;
    if (!ApplySortClick(state, key))
        return false;
    ServerList::ChangeScope scope(list);
    if (IsStatusKey(key))
        list.Permute(status->Order(list, state.key, state.ascending));
    else
        ResortList(list, state);
    // RenumberLines would sort the sorted rows again to no effect.
    if (!list.LinesAreSequential())
        list.NumberLines();
    return true;
}

void ResortList(ServerList& list, const SortState& state)
{
    if (state.key != SortKey::Address && state.key != SortKey::Name)
        return;
    const size_t n = list.size();
    std::vector<uint32_t> order(n);
    for (size_t i = 0; i < n; ++i)
        order[i] = static_cast<uint32_t>(i);
    const int sign = state.ascending ? 1 : -1;

    if (state.key == SortKey::Address) {
        if (std::vector<uint64_t> packed = ByteAddressKeys(list, state.ascending); n > 0 && !packed.empty()) {
            RadixSortHighHalf(packed);
            for (size_t i = 0; i < n; ++i)
                order[i] = static_cast<uint32_t>(packed[i]);
            ApplyOrder(list, order);
            return;
        }
        std::vector<AddressKey> keys(n);
        bool allNumeric = true;
        for (size_t i = 0; i < n; ++i) {
            keys[i] = MakeAddressKey(list.Address(i));
            allNumeric = allNumeric && keys[i].numeric;
        }
        if (allNumeric) {
            StableMergeSort(order, [&](uint32_t a, uint32_t b) { return sign * CompareKeys(keys[a], keys[b]); });
        } else {
            SortKeys text;
            for (size_t i = 0; i < n; ++i)
                text.Add(list.Address(i));
            text.Finish();
            StableMergeSort(order, [&](uint32_t a, uint32_t b) {
                const int r = keys[a].numeric && keys[b].numeric ? CompareKeys(keys[a], keys[b]) : text.Compare(a, b);
                return sign * r;
            });
        }
    } else {
        const std::vector<uint32_t> ranks = NameRanks(list);
        std::vector<uint64_t> packed(n);
        for (size_t i = 0; i < n; ++i)
            packed[i] = uint64_t{state.ascending ? ranks[i] : ~ranks[i]} << 32 | i;
        RadixSortHighHalf(packed);
        for (size_t i = 0; i < n; ++i)
            order[i] = static_cast<uint32_t>(packed[i]);
    }
    ApplyOrder(list, order);
}

void RenumberLines(ServerList& list, const SortState& state)
{
    if (list.LinesAreSequential())
        return;
    ServerList::ChangeScope scope(list);
    ResortList(list, state);
    list.NumberLines();
}

} // namespace quornel
