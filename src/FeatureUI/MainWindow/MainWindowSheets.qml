pragma ComponentBehavior: Bound
import Vantle.Services
import Vantle.MainWindow
import QtQml

// The main window's two sheets. The editor sheet shows the window model's
// request (never one for event details); an unequal request replaces the
// sheet. The undo-conflict sheet shows exactly while a conflict is parked.
// Each host is made with its first sheet, as a child of the view: a host
// draws nothing of its own (its sheets lie in the window's overlay), so
// being made late changes no stacking. The view makes this with the first
// sheet or conflict, which most runs never see, and hands it every change.
// Untyped hosts: naming the host's type would load it, and the popup types
// under it, with this file.
QtObject {
    id: sheets

    required property MainWindowView view
    property var editorSheetHost: null
    property var conflictSheetHost: null
    property Component hostFile: null
    property Component conflictSheet: null
    // The components made from sheet files, by address.
    property var sheetFiles: ({})

    function makeHost(name: string): var {
        if (!sheets.hostFile)
            sheets.hostFile = Qt.createComponent("qrc:/Vantle/Design/SheetHost.qml");
        return sheets.hostFile.createObject(sheets.view, { "objectName": name });
    }

    // The view's sheet of a request kind: a component, or the address of a
    // file that loads when the kind is first asked for.
    function sheetComponent(kind: string): var {
        const sheet = kind === "" ? undefined : sheets.view.editorSheets[kind];
        if (typeof sheet !== "string")
            return sheet;
        if (!sheets.sheetFiles[sheet])
            sheets.sheetFiles[sheet] = Qt.createComponent(sheet);
        return sheets.sheetFiles[sheet];
    }

    // The host `held`, or one made now that hands its dismissals to `dismiss`.
    function hostOr(held: var, name: string, dismiss: var): var {
        if (held)
            return held;
        const host = sheets.makeHost(name);
        host.dismissRequested.connect(dismiss);
        return host;
    }

    function presentEditorSheet() {
        const component = sheets.sheetComponent(sheets.view.windowModel.editorSheetKind);
        if (!component) {
            sheets.editorSheetHost?.dismiss();
            return;
        }
        sheets.editorSheetHost = sheets.hostOr(sheets.editorSheetHost, "editorSheetHost", () => sheets.view.windowModel.dismissEditorSheet());
        sheets.editorSheetHost.present(component, { "requestKind": sheets.view.windowModel.editorSheetKind });
    }

    function presentConflict() {
        if (!Services.hasPendingUndoConflict) {
            sheets.conflictSheetHost?.dismiss();
            return;
        }
        sheets.conflictSheet = sheets.conflictSheet ?? Qt.createComponent("UndoConflictSheet.qml");
        sheets.conflictSheetHost = sheets.hostOr(sheets.conflictSheetHost, "undoConflictSheetHost", () => Services.cancelPendingUndo());
        sheets.conflictSheetHost.present(sheets.conflictSheet, { "conflict": Services.pendingUndoConflict });
    }
}
