// The event-details card on screen (run it under scripts/with-x11 so it
// draws with OpenGL), over the tests' mock container: from its creation to
// the first frame that shows an event of 40 attendees and 10 KB of notes,
// beside a glass card holding one text of the same notes, in the same run.
#include "../support/FrameWindow.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Theming/Theme.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ItemLinksPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_EventInspectorPlugin)

using namespace vantle;

namespace {

// `show(1)` the inspector's card, `show(0)` a glass card of one text,
// `show(2)` that card with 41 plain rows of a symbol and a name above the
// text (the floor of the attendee list: the same rows made of the shared
// controls alone); `clear()` any.
const char* const kCards = R"(
import QtQuick
import Vantle.Design
import Vantle.EventInspector

Item {
    id: root
    width: 900; height: 900
    property string itemKey
    property string notes
    readonly property Item card: loader.item
    function show(kind) {
        loader.sourceComponent = kind === 1 ? inspectorComponent : kind === 2 ? rowsComponent : textComponent;
    }
    function clear() {
        loader.sourceComponent = null;
    }
    Loader {
        id: loader
        anchors.centerIn: parent
    }
    Component {
        id: inspectorComponent
        EventInspectorView {
            presentation: "sheet"
            itemKey: root.itemKey
        }
    }
    Component {
        id: textComponent
        GlassCard {
            width: 420
            height: 560
            Text {
                width: 372
                text: root.notes
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
            }
        }
    }
    Component {
        id: rowsComponent
        GlassCard {
            width: 420
            height: 560
            Column {
                width: 372
                Repeater {
                    model: 41
                    delegate: Row {
                        id: guestRow
                        required property int index
                        spacing: 8
                        Symbol {
                            name: "checkmark.circle.fill"
                            pointSize: 16
                        }
                        Text {
                            text: "Guest " + guestRow.index
                            textFormat: Text.PlainText
                        }
                    }
                }
                Text {
                    width: 372
                    text: root.notes
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
)";

struct CardsOnScreen {
    test::ServicesHarness harness;
    NavigationModel navigation { [c = harness.clock] { return c->now(); } };
    bench::FrameWindow display;

    CardsOnScreen()
    {
        Theme::instance()->setEngine(harness.theme.get());
        ServicesSingleton::install(harness.services.get());
        NavigationSingleton::install(&navigation);
        EventDraft draft;
        draft.title = QStringLiteral("All-hands planning");
        draft.calendarID = QStringLiteral("cal-1");
        draft.start = harness.clock->now().addSecs(1800);
        draft.end = draft.start.addSecs(3600);
        QString notes;
        while (notes.size() < 10 * 1024)
            notes += QStringLiteral("Go through the open questions one by one and write down who follows up. ");
        draft.notes = notes;
        CalendarEvent event = test::await(harness.calendar->createEvent(draft));
        Participant organizer;
        organizer.name = QStringLiteral("Maya Lindqvist");
        organizer.status = Participant::Status::accepted;
        event.organizer = organizer;
        for (int i = 0; i < 40; ++i) {
            Participant guest;
            guest.name = QStringLiteral("Guest %1").arg(i + 1);
            guest.email = QStringLiteral("guest%1@example.com").arg(i + 1);
            guest.status = Participant::Status(i % 8);
            event.attendees.append(guest);
        }
        harness.calendar->storeEvent(event);

        QQuickItem* view = display.load(kCards, QStringLiteral("qrc:/bench/InspectorCards.qml"));
        view->setProperty("itemKey", event.id.storageKey());
        view->setProperty("notes", notes);
        display.show(QSize(900, 900));
    }
    ~CardsOnScreen()
    {
        display.view.reset();
        NavigationSingleton::install(nullptr);
        ServicesSingleton::install(nullptr);
        Theme::instance()->setEngine(nullptr);
    }
    [[nodiscard]] QQuickItem* card() const { return display.view->property("card").value<QQuickItem*>(); }
    // The shown card is drawn with its content: the inspector's event read.
    [[nodiscard]] bool ready(bool inspector) const
    {
        QQuickItem* shown = card();
        if (!shown)
            return false;
        if (!inspector)
            return true;
        QObject* model = shown->property("inspector").value<QObject*>();
        return model && model->property("hasEvent").toBool();
    }
};

// 0 the glass card of the notes, 1 the inspector's card, 2 the glass card of
// the notes under 41 plain rows.
void BM_EventCardFirstFrame(benchmark::State& state)
{
    if (!bench::needsX11(state))
        return;
    CardsOnScreen& screen = bench::sharedScreen<CardsOnScreen>();
    const int kind = static_cast<int>(state.range(0));
    const bool inspector = kind == 1;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        QMetaObject::invokeMethod(screen.display.view.get(), "show", Q_ARG(QVariant, kind));
        if (!test::spinUntil([&] { return screen.ready(inspector); }, 5000) || !bench::nextFrame(screen.display.window)) {
            state.SkipWithError("no card");
            break;
        }
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        state.PauseTiming();
        QMetaObject::invokeMethod(screen.display.view.get(), "clear");
        bench::nextFrame(screen.display.window);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EventCardFirstFrame)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    return bench::runFrameBenches(argc, argv);
}
