#pragma once

#include <QString>
#include <string_view>

namespace dice {

// The display's texts, the status line and the percents, as Qt's: they are plain ASCII.
inline QString Latin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace dice
