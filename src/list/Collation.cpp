/*
 * Sets up one shared ICU collator for server names and uses it in three ways: CompareNames
 * compares two UTF-8 texts directly, SortKeys::Add appends the collator's sort key of a text to a
 * packed buffer, and NameAsciiWeights works out once whether ASCII texts can be keyed by
 * per-character ranks without ICU, and with which ranks. Both the collator and the weights are
 * function-local statics, built on first call and shared afterwards. The weights are derived from
 * that same collator, so keys built from ranks and keys built by ICU follow the same rules, though
 * the two kinds are never compared with each other.
 */
#include "list/Collation.h"

#include "list/Ordering.h"

#include <unicode/coll.h>
#include <unicode/ucol.h>
#include <unicode/uset.h>
#include <unicode/locid.h>
#include <unicode/tblcoll.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>
#include <unicode/usetiter.h>

#include <algorithm>
#include <memory>
#include <string>

namespace quornel {

namespace {

icu::Collator& NameCollator()
{
    // Built on the first call only; every later call returns the same collator.
    static const std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale locale = icu::Locale::getDefault();
        // ICU reads the C/POSIX locale as en_US_POSIX, whose collation is code
        // point order and so tells letter case apart.
        if (std::string_view(locale.getVariant()) == "POSIX")
            locale = icu::Locale::getRoot();
        std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(locale, status));
        // When no collator opens for the default locale, the root locale's collator is used
        // instead.
        if (U_FAILURE(status) || !c) {
            status = U_ZERO_ERROR;
            c.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
        }
        // At secondary strength, accents still count but case does not, so "abc" and "ABC" compare
        // equal.
        c->setStrength(icu::Collator::SECONDARY); // ignore letter case
        return c;
    }();
    return *collator;
}

// The first call, with no buffer, only returns the key's length, which includes ICU's terminating
// zero byte; the second call fills a string of exactly that size.
std::string CollationKey(const icu::Collator& collator, const icu::UnicodeString& text)
{
    std::string key(static_cast<size_t>(collator.getSortKey(text, nullptr, 0)), '\0');
    collator.getSortKey(text, reinterpret_cast<uint8_t*>(key.data()), static_cast<int32_t>(key.size()));
    return key;
}

// Any failed check returns the default, unusable weights, so callers fall back to ICU keys.
AsciiWeights MakeAsciiWeights(const icu::Collator& base)
{
    AsciiWeights weights;
    const auto* collator = dynamic_cast<const icu::RuleBasedCollator*>(&base);
    if (!collator)
        return weights;
    UErrorCode status = U_ZERO_ERROR;
    // The attributes must match the conditions listed on AsciiWeights: non-ignorable variable
    // characters, no case level, no numeric ordering and exactly secondary strength. The status is
    // checked once, after all four reads.
    if (collator->getAttribute(UCOL_ALTERNATE_HANDLING, status) != UCOL_NON_IGNORABLE ||
        collator->getAttribute(UCOL_CASE_LEVEL, status) != UCOL_OFF ||
        collator->getAttribute(UCOL_NUMERIC_COLLATION, status) != UCOL_OFF ||
        collator->getAttribute(UCOL_STRENGTH, status) != UCOL_SECONDARY || U_FAILURE(status))
        return weights;
    // The contractions and expansions of the collator's rules, contexts
    // included, asked of a C collator opened for the same locale.
    const icu::Locale locale = collator->getLocale(ULOC_VALID_LOCALE, status);
    const std::unique_ptr<UCollator, decltype(&ucol_close)> rules(ucol_open(locale.getName(), &status), ucol_close);
    const std::unique_ptr<USet, decltype(&uset_close)> contractionSet(uset_openEmpty(), uset_close);
    const std::unique_ptr<USet, decltype(&uset_close)> expansionSet(uset_openEmpty(), uset_close);
    if (U_FAILURE(status))
        return weights;
    // The true argument also collects prefix contexts, not only contractions.
    ucol_getContractionsAndExpansions(rules.get(), contractionSet.get(), expansionSet.get(), true, &status);
    const icu::UnicodeSet& contractions = *icu::UnicodeSet::fromUSet(contractionSet.get());
    const icu::UnicodeSet& expansions = *icu::UnicodeSet::fromUSet(expansionSet.get());
    // An ASCII code point in the expansion set would give one character several weights, which a
    // rank byte cannot hold.
    if (U_FAILURE(status) || expansions.containsSome(0, 0x7f))
        return weights;
    // A contraction or context that holds a non-ASCII character never
    // matches inside an ASCII text.
    for (icu::UnicodeSetIterator it(contractions); it.next();) {
        // A single code point listed as a contraction starts one, so an ASCII one rules out ranks.
        if (!it.isString()) {
            if (it.getCodepoint() < 0x80)
                return weights;
            continue;
        }
        const icu::UnicodeString& text = it.getString();
        bool ascii = true;
        // A contraction written only in ASCII could match inside an ASCII name.
        for (int32_t i = 0; i < text.length() && ascii; ++i)
            ascii = text.charAt(i) < 0x80;
        if (ascii)
            return weights;
    }
    // A key is the primary weights, 01, the secondary weights, 00; primary
    // weight bytes are never 01.
    const std::string ignored = CollationKey(*collator, icu::UnicodeString());
    std::array<std::string, 128> primary;
    std::string secondary;
    for (UChar32 c = 0; c < 0x80; ++c) {
        const std::string key = CollationKey(*collator, icu::UnicodeString(c));
        if (key == ignored)
            continue;
        // A separator at 0 means the character has no primary weight; no separator means the key
        // has an unexpected layout. Either case gives up.
        const size_t separator = key.find('\x01');
        if (separator == 0 || separator == std::string::npos)
            return weights;
        // The first kept character's secondary part is the reference; every other kept character
        // must carry the same one.
        if (secondary.empty())
            secondary = key.substr(separator);
        else if (key.compare(separator, std::string::npos, secondary) != 0)
            return weights;
        primary[static_cast<size_t>(c)] = key.substr(0, separator);
    }
    // Ranks number the distinct primary weights in byte order. Characters that share a primary,
    // such as 'a' and 'A' here, get the same rank. There are at most 128, so 1 + index fits in a
    // byte and is never 0.
    std::vector<std::string> distinct;
    for (const std::string& p : primary) {
        if (!p.empty())
            distinct.push_back(p);
    }
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    for (size_t c = 0; c < primary.size(); ++c) {
        if (!primary[c].empty())
            weights.rank[c] = static_cast<uint8_t>(1 + (std::lower_bound(distinct.begin(), distinct.end(), primary[c]) - distinct.begin()));
    }
    // Set only after every check has passed.
    weights.usable = true;
    return weights;
}

} // namespace

const AsciiWeights& NameAsciiWeights()
{
    // Computed once, on the first call.
    static const AsciiWeights weights = MakeAsciiWeights(NameCollator());
    return weights;
}

// The text is converted from UTF-8, with ill-formed bytes becoming U+FFFD, and the key is written
// straight into bytes_. The first guess is 4 bytes per UTF-16 unit plus 16; for example, 10 units
// give 56 bytes. getSortKey returns the full length even when the room is too small, so a longer
// key gets a second call into a buffer of that size. The buffer is then trimmed to the key, which
// keeps ICU's final zero byte.
void SortKeys::Add(std::string_view text)
{
    icu::Collator& collator = NameCollator();
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    const size_t offset = bytes_.size();
    int32_t room = static_cast<int32_t>(unicode.length()) * 4 + 16;
    // Growth is at least doubling, so many Adds cost amortized constant reallocation.
    if (bytes_.capacity() < offset + static_cast<size_t>(room))
        bytes_.reserve(std::max(offset + static_cast<size_t>(room), 2 * bytes_.capacity()));
    bytes_.resize(offset + static_cast<size_t>(room));
    int32_t length = collator.getSortKey(unicode, reinterpret_cast<uint8_t*>(bytes_.data() + offset), room);
    if (length > room) {
        bytes_.resize(offset + static_cast<size_t>(length));
        length = collator.getSortKey(unicode, reinterpret_cast<uint8_t*>(bytes_.data() + offset), length);
    }
    bytes_.resize(offset + static_cast<size_t>(length));
    // Finish must push the final end offset before Key can measure the last key.
    offsets_.push_back(offset);
}

// Compares without building keys. Texts that differ only in case give 0.
int CompareNames(std::string_view a, std::string_view b)
{
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult r = NameCollator().compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                                                          icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

} // namespace quornel
