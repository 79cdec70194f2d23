#include "Platform/Autostart/AutostartEntry.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Arbitrary bytes as an autostart file: reading its main group, deciding
// whether it starts at login and splitting its Exec line must never crash,
// and an Exec value we write must read back as the program we wrote.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView content(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto group = vantle::Autostart::readMainGroup(content);
    (void)vantle::Autostart::startsAtLogin(group);
    (void)vantle::Autostart::execArguments(group.value(QStringLiteral("Exec")));

    // The same bytes as a program path: what we write must name it exactly.
    const QString program = QString::fromUtf8(content).remove(QChar(u'\0'));
    const auto written = vantle::Autostart::readMainGroup(vantle::Autostart::entryText(program));
    const auto arguments = vantle::Autostart::execArguments(written.value(QStringLiteral("Exec")));
    if (!arguments || arguments->size() != 2 || arguments->at(0) != program)
        std::abort();
    return 0;
}
