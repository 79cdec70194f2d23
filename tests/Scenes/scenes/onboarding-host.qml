import QtQuick
import QtQuick.Layouts
import Vantle.Theming
import Vantle.Design
import Vantle.App

// The onboarding card over the dimmed main window, at its largest size.
CanvasBackground {
    id: root

    implicitWidth: 1240
    implicitHeight: 860

    PageHeader {
        x: 32
        y: 32
        width: root.width - 64
        symbol: "house"
        title: "Home"
        subtitle: "Wednesday, December 16"
    }

    OnboardingPopup {
        content: welcome
    }

    Component {
        id: welcome
        // Stands in for the onboarding flow's own content.
        ColumnLayout {
            spacing: Theme.metrics.space(4)
            Item { Layout.fillHeight: true }
            Text {
                Layout.alignment: Qt.AlignHCenter
                text: "Welcome to Vantle"
                font: Theme.typography.largeTitle
                color: Theme.colors.textPrimary
            }
            Text {
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: 560
                text: "Your calendar, reminders and notes, one glance away in the notch."
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font: Theme.typography.body
                color: Theme.colors.textSecondary
            }
            Item { Layout.fillHeight: true }
            PrimaryButton {
                Layout.alignment: Qt.AlignRight
                Layout.margins: Theme.metrics.space(6)
                text: "Continue"
            }
        }
    }
}
