/*
 * Holds the installed translator and produces the program's shown texts. Tr and TrCount go through
 * the translator when one is installed and otherwise fall back to AsWritten. Fill inserts the
 * varying parts afterwards.
 */
#include "common/Translate.h"

#include <atomic>
#include <limits>
#include <vector>

namespace quornel {

namespace {

// Read by the threads that run commands; set by the window.
std::atomic<Translator> installed{nullptr};

// English as written: only %n needs its number.
std::string AsWritten(const char* text, int n)
{
    std::string out(text);
    if (n < 0)
        return out;
    const std::string number = std::to_string(n);
    // The search resumes after the inserted digits, so "%n and %n" with 12 gives "12 and 12". A
    // negative n leaves %n as written.
    for (size_t at = out.find("%n"); at != std::string::npos; at = out.find("%n", at + number.size()))
        out.replace(at, 2, number);
    return out;
}

} // namespace

void SetTranslator(Translator translator)
{
    installed = translator;
}

Translator CurrentTranslator()
{
    return installed;
}

std::string Tr(const char* context, const char* text, const char* disambiguation, int n)
{
    if (const Translator translator = installed.load())
        return translator(context, text, disambiguation, n);
    return AsWritten(text, n);
}

int CountOf(size_t n)
{
    // Counts above the largest int are clamped to it instead of turning negative, which AsWritten
    // would treat as no count.
    return n > static_cast<size_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : static_cast<int>(n);
}

std::string TrCount(const char* context, const char* one, const char* many, size_t n)
{
    const int count = CountOf(n);
    // The translator receives one as its text and many in the disambiguation slot. Without a
    // translator, English uses one only when n is exactly 1.
    if (const Translator translator = installed.load())
        return translator(context, one, many, count);
    return AsWritten(n == 1 ? one : many, count);
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    const std::vector<std::string_view> parts(args);
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size()) {
            const char next = pattern[i + 1];
            // Only %1..%9 with a matching argument are replaced. Fill("%1 of %2", {"3", "7"})
            // gives "3 of 7", while "%3" with one argument stays as written.
            if (next >= '1' && next <= '9' && static_cast<size_t>(next - '1') < parts.size()) {
                out += parts[static_cast<size_t>(next - '1')];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace quornel
