#include "support/QmlProblems.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace vantle::test;

// A started app's log, as AppProcess has it written: the lines its own
// process would have failed on, and none else.
TEST(AppProcessLog, OnlyTheAppsQmlFaultsCount)
{
    struct Line {
        const char* text;
        bool fault;
    };
    const Line lines[] = {
        { "[warning] qrc:/Vantle/App/FocusPage.qml:24:5: Cannot instantiate bound component outside its creation context", true },
        { "[warning] qrc:/Vantle/RemindersPage/ReminderRow.qml:165:9: QML Text: Binding loop detected for property \"width\"", true },
        { "[critical] QQmlComponent: Component is not ready", true },
        { "[warning] com.vantle.app.Design.Symbols: No symbol named \"bogus\"", true },
        { "[warning] qml: qrc:/Vantle/Design/X.qml:3: TypeError: Cannot read property 'width' of null", true },
        // Qt's complaints about our use of it, which name no file.
        { "[warning] DelegateModel::cancel: index out range 24 2", true },
        { "[warning] QObject::disconnect: Unexpected nullptr parameter", true },
        // Not faults of our views: Qt's own controls, other subsystems, debug lines.
        { "[warning] qrc:/qt-project.org/imports/QtQuick/Controls/Basic/ToolTip.qml:10: TypeError", false },
        { "[warning] PulseAudioService: pa_context_connect() failed", false },
        { "qml: qrc:/Vantle/App/Main.qml loaded", false },
        { "com.vantle.app.App.Commands: Menu command settings", false },
    };
    QStringList log;
    QStringList faults;
    for (const Line& line : lines) {
        log << QString::fromUtf8(line.text);
        if (line.fault)
            faults << QString::fromUtf8(line.text);
    }
    EXPECT_EQ(qmlProblemLines(log.join(u'\n')), faults);
}
