import QtQuick
import QtTest
import Vantle.Theming
import Vantle.Design
import Vantle.Reminders

Item {
    id: root
    width: 600
    height: 400

    Component {
        id: editor
        ReminderListNameEditor {
            property var savedNames: []
            property int cancels: 0
            title: "Rename List"
            confirmTitle: "Rename"
            onSaved: name => savedNames = savedNames.concat([name])
            onCancelled: cancels += 1
        }
    }
    Component {
        id: dropIcon
        ReminderListDropIcon {
            Rectangle { width: 20; height: 20; color: "red" }
        }
    }

    TestCase {
        name: "ListChrome"
        when: windowShown

        function test_nameEditorEnablesOnAVisibleCharacter() {
            const e = createTemporaryObject(editor, root);
            const confirm = findChild(e, "nameEditorConfirm");
            compare(e.width, 260);
            verify(!confirm.enabled);
            e.name = " \t\n ";
            verify(!confirm.enabled);
            keyClick(Qt.Key_Return);
            compare(e.savedNames.length, 0, "Return does nothing for a blank name");
            e.name = "";
            keyClick(Qt.Key_X);
            verify(confirm.enabled);
            compare(e.name, "x", "the field has the focus from the start");
        }

        function test_nameEditorTrimsOnReturnAndConfirm() {
            const e = createTemporaryObject(editor, root, { name: "  Home\tstuff \n" });
            const confirm = findChild(e, "nameEditorConfirm");
            verify(confirm.enabled);
            keyClick(Qt.Key_Return);
            compare(e.savedNames, ["Home\tstuff"]);
            mouseClick(confirm);
            compare(e.savedNames, ["Home\tstuff", "Home\tstuff"]);
            compare(e.cancels, 0);
        }

        function test_nameEditorEscapeCancels() {
            const e = createTemporaryObject(editor, root, { name: "Work" });
            keyClick(Qt.Key_Escape);
            compare(e.cancels, 1);
            compare(e.savedNames.length, 0);
            mouseClick(findChild(e, "nameEditorCancel"));
            compare(e.cancels, 2);
        }

        // The icon's landing bounce (its one animation, found among its
        // resources): restarted, it runs at once, so whether a landing
        // played is seen without waiting for frames.
        function landingOf(icon) {
            for (let i = 0; i < icon.resources.length; ++i) {
                const candidate = icon.resources[i];
                if (candidate.running !== undefined && candidate.animations !== undefined)
                    return candidate;
            }
            return null;
        }

        function test_dropIconGrowsAndBouncesOnlyWithMotion() {
            const still = createTemporaryObject(dropIcon, root, { moves: false });
            const stillLanding = landingOf(still);
            verify(stillLanding !== null);
            still.isTarget = true;
            compare(findChild(still, "dropIconGrow").scale, 1);
            still.arrivals = 1;
            verify(!stillLanding.running, "no bounce without motion");
            compare(findChild(still, "dropIconBounce").scale, 1);

            const icon = createTemporaryObject(dropIcon, root);
            const landing = landingOf(icon);
            icon.isTarget = true;
            compare(findChild(icon, "dropIconGrow").scale, 1.22);
            // The rise lasts 90 ms: its peak is caught as it happens, not by polling.
            const bounce = findChild(icon, "dropIconBounce");
            let peak = bounce.scale;
            const follow = () => { peak = Math.max(peak, bounce.scale); };
            bounce.scaleChanged.connect(follow);
            icon.arrivals = 1;
            verify(landing.running);
            // However late the frames come, the whole landing plays out.
            tryVerify(() => !landing.running, 10000);
            bounce.scaleChanged.disconnect(follow);
            verify(peak > 1.2, "peak " + peak);
            compare(bounce.scale, 1);
            icon.arrivals = 1;
            verify(!landing.running, "an unchanged count plays nothing");
            compare(bounce.scale, 1);
        }
    }
}
