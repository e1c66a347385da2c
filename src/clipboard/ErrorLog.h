#pragma once

#include <string>
#include <string_view>

namespace quornel {

// Every CR or LF that is not part of a CR LF pair becomes CR LF, as the log's
// text box does when its text is set.
std::string NormaliseLineBreaks(std::string_view text);

// The log's text after a paste whose failed lines are errorText: the old text,
// the separator line of ten asterisks when there was old text, then the lines.
std::string AppendToErrorLog(std::string_view oldText, std::string_view errorText);

} // namespace quornel
