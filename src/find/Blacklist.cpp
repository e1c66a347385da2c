/*
 * Reads blacklist text into exact addresses, address:port servers and address/bits ranges, the
 * ranges merged into sorted, disjoint spans, and answers whether an endpoint is listed. The file
 * functions append entries or import text, keeping only the lines Read accepts. FakeFilter removes
 * found servers and counts each under the first reason that applies. Its per-address counts live
 * in the filter, so the cap holds across parts passed one after another to LeaveOut.
 */
#include "find/Blacklist.h"

#include "common/DottedQuad.h"
#include "common/Text.h"
#include "common/Translate.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "platform/WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <unordered_map>

namespace quornel::find {

namespace {

uint64_t Key(status::Endpoint e)
{
    return uint64_t{e.address} << 16 | e.port;
}

std::optional<unsigned> Number(std::string_view text, unsigned most)
{
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts no sign or spaces, and the end check rejects trailing text. Overflow or a
    // value above most fails; leading zeros such as "032" pass.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > most)
        return std::nullopt;
    return value;
}

std::string_view WithoutByteOrderMark(std::string_view text)
{
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    // A UTF-8 byte order mark is dropped only at the very start.
    if (text.substr(0, kMark.size()) == kMark)
        text.remove_prefix(kMark.size());
    return text;
}

} // namespace

Blacklist Blacklist::Read(std::string_view text, std::vector<BlacklistProblem>* problems)
{
    text = WithoutByteOrderMark(text);
    Blacklist list;
    size_t number = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Blank and comment lines are counted too, so a problem's number is its line in the file.
        ++number;
        // Everything from '#' on is a comment; what remains is trimmed.
        line = Trimmed(line.substr(0, line.find('#')));
        if (line.empty())
            continue;
        bool read = false;
        // A slash makes a range, else a colon a server, else a plain address; a line with both a
        // slash and a colon is read as a range.
        if (const size_t slash = line.find('/'); slash != std::string_view::npos) {
            const std::optional<uint32_t> address = ParseDottedQuad(line.substr(0, slash));
            const std::optional<unsigned> bits = Number(line.substr(slash + 1), 32);
            if (address && bits) {
                const uint32_t mask = *bits == 0 ? 0 : ~uint32_t{0} << (32 - *bits);
                list.ranges_.push_back({*address & mask, (*address & mask) | ~mask});
                read = true;
            }
        } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
            const std::optional<uint32_t> address = ParseDottedQuad(line.substr(0, colon));
            const std::optional<unsigned> port = Number(line.substr(colon + 1), 65535);
            if (address && port) {
                list.servers_.insert(Key({*address, static_cast<uint16_t>(*port)}));
                read = true;
            }
        } else if (const std::optional<uint32_t> address = ParseDottedQuad(line)) {
            list.addresses_.insert(*address);
            read = true;
        }
        // The problem keeps the line without its comment, and is recorded only when problems was
        // given.
        if (!read && problems)
            problems->push_back({number, std::string(line)});
    }
    // Sorted and merged, so that one binary search answers for every range.
    std::sort(list.ranges_.begin(), list.ranges_.end(), [](const Range& a, const Range& b) { return a.first < b.first; });
    std::vector<Range> merged;
    for (const Range& r : list.ranges_) {
        if (!merged.empty() && (merged.back().last == UINT32_MAX || r.first <= merged.back().last + 1))
            merged.back().last = std::max(merged.back().last, r.last);
        else
            merged.push_back(r);
    }
    list.ranges_ = std::move(merged);
    return list;
}

bool Blacklist::Contains(status::Endpoint server) const
{
    if (addresses_.count(server.address) || servers_.count(Key(server)))
        return true;
    // Since ranges are sorted and disjoint, only the last range starting at or below the address
    // can hold it.
    const auto after = std::upper_bound(ranges_.begin(), ranges_.end(), server.address, [](uint32_t a, const Range& r) { return a < r.first; });
    return after != ranges_.begin() && server.address <= std::prev(after)->last;
}

std::string BlacklistFileBeside(const std::string& settingsFile)
{
    return JoinPath(FolderOfFile(settingsFile), "blacklist.txt");
}

std::string BlacklistProblemText(const std::string& file, const BlacklistProblem& problem)
{
    return Fill(Tr("find", "%1, line %2: '%3' is no address, address:port or address/bits"), {file, std::to_string(problem.line), problem.text});
}

Blacklist ReadBlacklistFile(const std::string& path, std::vector<BlacklistProblem>& problems)
{
    std::string text;
    const int error = ReadWholeFile(path, text);
    // A missing file is an empty blacklist, not an error; other read errors raise QuornelError.
    // Problems are appended to the caller's vector.
    if (error == ENOENT)
        return {};
    if (error != 0)
        throw QuornelError(Fill(Tr("find", "can't read the blacklist %1: %2"), {path, SystemErrorText(error)}));
    return Blacklist::Read(text, &problems);
}

void AddToBlacklistFile(const std::string& path, std::string_view entry)
{
    std::string text;
    const int error = ReadWholeFile(path, text);
    if (error != 0 && error != ENOENT)
        throw QuornelError(Fill(Tr("find", "can't read %1: %2"), {path, SystemErrorText(error)}));
    // A last line without a newline is ended first, so the entry starts a line of its own. A
    // missing file is treated as empty and then created.
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    text.append(entry);
    text += '\n';
    // The whole file is written again, old text plus the entry.
    AtomicWriteFile(path, text);
}

std::vector<BlacklistProblem> ImportIntoBlacklistFile(const std::string& path, std::string_view text)
{
    std::vector<BlacklistProblem> problems;
    // Read is run only for its problems, which come in rising line order, so one index walks them
    // alongside the lines.
    Blacklist::Read(text, &problems);
    // The mark is stripped the same way Read strips it, so line numbers agree.
    text = WithoutByteOrderMark(text);
    std::string good;
    size_t number = 0;
    size_t bad = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        // Lines Read rejected are skipped; blank and comment lines are kept.
        if (bad < problems.size() && problems[bad].line == number) {
            ++bad;
            continue;
        }
        good.append(line);
        good += '\n';
    }
    // Trailing newlines and CRs go, because AddToBlacklistFile adds one; when nothing is left the
    // file is not touched.
    while (!good.empty() && (good.back() == '\n' || good.back() == '\r'))
        good.pop_back();
    if (!good.empty())
        AddToBlacklistFile(path, good);
    return problems;
}

LeftOut LeaveOutFakes(std::vector<FoundServer>& servers, const Blacklist& blacklist, size_t maxPerAddress, const FindFilter* wishes)
{
    // A fresh filter, so the per-address cap counts only these servers.
    FakeFilter filter(blacklist, maxPerAddress, wishes);
    filter.LeaveOut(servers);
    return filter.Left();
}

void FakeFilter::LeaveOut(std::vector<FoundServer>& part)
{
    const auto kept = std::remove_if(part.begin(), part.end(), [this](const FoundServer& s) {
        if ((s.endpoint.address >> 16) == 0xA9FE) { // 169.254.0.0/16
            ++left_.linkLocal;
            return true;
        }
        if (status::RefusedTarget(s.endpoint)) {
            ++left_.unusable;
            return true;
        }
        if (blacklist_.Contains(s.endpoint)) {
            ++left_.blacklisted;
            return true;
        }
        // Servers without details always pass the filter.
        if (filter_ && s.detailed && !PassesFilter(*filter_, {s.map, s.players, s.maxPlayers})) {
            ++left_.byFilter;
            return true;
        }
        // The count grows only for servers that passed every earlier test, and a cap of 0 means
        // none. With a cap of 2, the third server on one address is left out.
        if (maxPerAddress_ > 0 && ++perAddress_[s.endpoint.address] > maxPerAddress_) {
            ++left_.overCap;
            return true;
        }
        return false;
    });
    part.erase(kept, part.end());
}

} // namespace quornel::find
