#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace quornel::ui {

// The list keeps texts as bytes in the system's 8-bit encoding; widgets take
// QString. All conversions go through these two.
inline QString ToQt(std::string_view text)
{
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string FromQt(const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

} // namespace quornel::ui
