#pragma once

#include "Platform/UserDefaults.h"

#include <QString>

namespace vantle::test {

// The app's preferences are one store for the whole program
// (`UserDefaults::standard()`, its file fixed by the first test that reads
// it): what a test kept there (a range, time slots off, a celebration style)
// would greet the next test of the same program, which ctest never shows, as
// it runs each alone. A test that starts from the defaults empties it.
inline void forgetStandardPreferences()
{
    UserDefaults& preferences = UserDefaults::standard();
    for (const QString& key : preferences.keys())
        preferences.remove(key);
}

} // namespace vantle::test
