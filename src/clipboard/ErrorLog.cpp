/*
 * Rewrites line breaks as CR LF and adds a paste's failed lines to the error log's text, with a
 * separator line between the old text and the new.
 */
#include "clipboard/ErrorLog.h"

namespace quornel {

namespace {

constexpr std::string_view kSeparator = "\r\n**********\r\n";

void AppendNormalised(std::string& out, std::string_view text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            out.push_back(c);
            continue;
        }
        out.append("\r\n");
        // A CR directly followed by LF is one break, so the LF is skipped. LF CR stays two breaks:
        // "a\n\rb" becomes "a\r\n\r\nb".
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
    }
}

} // namespace

std::string NormaliseLineBreaks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    AppendNormalised(out, text);
    return out;
}

std::string AppendToErrorLog(std::string_view oldText, std::string_view errorText)
{
    std::string text = NormaliseLineBreaks(oldText);
    if (!text.empty()) {
        // Old text "x" gives "x\r\n\r\n**********\r\n" before the errors, while old text "x\r\n"
        // gives "x\r\n\r\n**********\r\n\r\n". An empty log gets no separator.
        const bool endsWithLineBreak = text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0;
        if (endsWithLineBreak) {
            text.append(kSeparator);
            text.append("\r\n");
        } else {
            text.append("\r\n");
            text.append(kSeparator);
        }
    }
    AppendNormalised(text, errorText);
    return text;
}

} // namespace quornel
