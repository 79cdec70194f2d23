pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Vantle.Design

// The editors' made-on-first-use slots: a bound component (one that reads
// this file's ids, as the editors' do) is made the first time it is wanted,
// never before, and then kept.
Item {
    id: root
    width: 300
    height: 200

    property bool shows: false
    property int made: 0
    readonly property string word: "bound"

    FirstUseSlot {
        id: shownSlot
        width: 200
        visible: root.shows
        component: Text {
            anchors.left: parent.left
            anchors.right: parent.right
            text: root.word
            Component.onCompleted: root.made += 1
        }
    }
    FirstUseSlot {
        id: askedSlot
        wanted: false
        component: Rectangle {
            implicitHeight: 12
        }
    }

    // Hidden by its host, not by itself: shown once the host shows.
    Item {
        id: host
        visible: false
        FirstUseSlot {
            id: hostedSlot
            component: Rectangle {
                implicitHeight: 8
            }
        }
    }

    TestCase {
        name: "FirstUseSlot"
        when: windowShown

        function test_madeWhenFirstShownThenKept() {
            compare(shownSlot.content, null, "nothing made while hidden");
            compare(shownSlot.implicitHeight, 0);
            root.shows = true;
            verify(shownSlot.content, "made once shown");
            compare(shownSlot.content.text, "bound", "reads the file it was declared in");
            compare(shownSlot.content.width, 200, "laid out to the slot's width");
            verify(shownSlot.implicitHeight > 0, "its height is the content's");
            const first = shownSlot.content;
            root.shows = false;
            root.shows = true;
            compare(shownSlot.content, first, "kept, not made again");
            compare(root.made, 1);
        }

        function test_anExplicitWishMakesItWhileHidden() {
            compare(askedSlot.content, null);
            askedSlot.wanted = true;
            verify(askedSlot.content);
            compare(askedSlot.implicitHeight, 12);
        }

        function test_followsTheVisibilityItInheritsUntilToldOtherwise() {
            compare(hostedSlot.content, null, "hidden with its host");
            verify(!hostedSlot.wanted);
            host.visible = true;
            verify(hostedSlot.wanted);
            verify(hostedSlot.content, "made once its host shows");
            compare(hostedSlot.implicitHeight, 8);
            hostedSlot.content.implicitHeight = 20;
            compare(hostedSlot.implicitHeight, 20, "its height follows the content's");
            host.visible = false;
            verify(hostedSlot.content, "kept while hidden again");
        }
    }
}
