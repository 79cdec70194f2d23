import QtQuick
import Vantle.Theming
import Vantle.OnboardingKit

// The brand tile at 100 and 56 points, and installed application icons at
// 48 points: the calendar is installed (its icon fills the square); notes,
// reminders and contacts are not (the hue's symbol tile, inset).
Rectangle {
    implicitWidth: 620
    implicitHeight: 240
    color: Theme.colors.background

    Row {
        x: 48
        y: 48
        spacing: 40
        BrandTile { side: 100 }
        BrandTile { side: 56; anchors.verticalCenter: parent.verticalCenter }
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 20
            InstalledAppIcon { bundleID: "com.apple.iCal"; fallbackSymbol: "calendar"; hue: "red"; side: 48 }
            InstalledAppIcon { bundleID: "com.apple.Notes"; fallbackSymbol: "note.text"; hue: "yellow"; side: 48 }
            InstalledAppIcon { bundleID: "com.apple.reminders"; fallbackSymbol: "checklist"; hue: "green"; side: 48 }
            InstalledAppIcon { bundleID: "com.apple.AddressBook"; fallbackSymbol: "person.crop.circle"; hue: "teal"; side: 48 }
        }
    }
    Text {
        x: 48
        y: 190
        text: "Brand tile 100 · 56 — Calendar installed; Notes, Reminders, Contacts missing "
        font: Theme.typography.caption
        color: Theme.colors.textSecondary
    }
}
