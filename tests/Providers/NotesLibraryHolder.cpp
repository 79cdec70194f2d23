// Holds the notes library the way the running application does: the live
// provider over the library in full mode, one note written through it, and
// the access probe run once. Then it reads commands from standard input:
// "edit <text>" replaces the note's body with a title and that text and
// answers "saved". Its first line is "ready <note identifier>".

#include "NotesKitBridge/LocalNotesStore.h"
#include "NotesKitBridge/NotesScriptBackend.h"
#include "PermissionCenter/LivePermissionProbe.h"
#include "Platform/Paths.h"
#include "Platform/Scripting/ScriptHost.h"
#include "Providers/FeatureSwitches.h"
#include "Providers/LiveNotesProvider.h"
#include "support/TestSupport.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

using namespace vantle;

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    auto library = std::make_shared<LocalNotesStore>(Paths::notesLibraryFile());
    ScriptHost host;
    NotesScriptBackend::registerWith(host, library);
    FeatureSwitches switches { {} };
    LiveNotesProvider provider(LiveNotesProvider::Options { Paths::notesLibraryFile(), library, &host, nullptr, {} }, switches);
    if (!(test::await(provider.accessMode()) == NotesAccessMode::full()))
        return 2;
    const NotesObjectID note
        = test::await(provider.createNote(NoteDraft::fromTitle(QStringLiteral("Draft"), QStringLiteral("first"), std::nullopt)));
    static_cast<void>(test::await(provider.notes(std::nullopt)));

    LivePermissionProbe probe;
    if (probe.fullDiskAccessStatus() != PermissionState::granted)
        return 3;

    std::printf("ready %s\n", qPrintable(note.appleScriptID));
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.rfind("edit ", 0) != 0)
            continue;
        test::await(
            provider.replaceBody(note, NoteDocument::fromPlainText(QStringLiteral("Draft\n") + QString::fromStdString(line.substr(5)))));
        std::printf("saved\n");
        std::fflush(stdout);
    }
    return 0;
}
