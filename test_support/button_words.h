#pragma once

#include <QStringList>

// What Button1 to Button5 do, in the tests' own words: each button's tooltip and accessible
// description, in each language the window speaks. Written here once for every suite that checks
// them, never read from the program's table.
namespace button_words {

inline QStringList English() {
  return {"Roll the die once", "Roll the die 10 times", "Roll the die 100 times",
          "Roll the die 1000 times", "Set every count to zero"};
}

inline QStringList Japanese() {
  return {"サイコロを1回振る", "サイコロを10回振る", "サイコロを100回振る", "サイコロを1000回振る",
          "すべての回数を0に戻す"};
}

}  // namespace button_words
