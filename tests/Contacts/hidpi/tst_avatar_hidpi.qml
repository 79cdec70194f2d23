import QtQuick
import QtTest
import Vantle.Contacts

// Run on two offscreen screens (the design tests' screens.json): the window
// opens on "Dense", at twice the pixel density, beside "Plain" at one. An
// avatar's picture is decoded at the pixel size of its window's screen.
Item {
    id: root
    width: 200
    height: 200

    Component {
        id: avatarComponent
        ContactAvatar {
            card: ({ isCompany: false, initials: "AB", hue: "blue" })
            size: 40
        }
    }

    function moveTo(index: int, x: int) {
        const window = root.Window.window;
        window.screen = Qt.application.screens[index];
        window.x = x;
    }

    TestCase {
        name: "ContactAvatarHiDpi"
        when: windowShown

        function test_thePictureIsDecodedAtTheWindowsPixelSize() {
            compare(root.Screen.devicePixelRatio, 2, "the window opens on the dense screen");
            const avatar = createTemporaryObject(avatarComponent, root);
            const image = findChild(avatar, "avatarImage");
            compare(image.sourceSize, Qt.size(80, 80));
            root.moveTo(1, 1700);
            tryCompare(root.Screen, "devicePixelRatio", 1);
            tryCompare(image, "sourceSize", Qt.size(40, 40));
            root.moveTo(0, 0);
            tryCompare(image, "sourceSize", Qt.size(80, 80));
        }
    }
}
