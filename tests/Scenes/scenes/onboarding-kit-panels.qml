import QtQuick
import Vantle.Theming
import Vantle.OnboardingKit

// The split layout in two widths over the backdrop: wide enough for the row
// (text column beside a glass panel), and too narrow, so the panel moves
// under the text; a hover tilt with its spotlight frames the wide panel.
Item {
    implicitWidth: 1040
    implicitHeight: 980

    OnboardingBackground {
        anchors.fill: parent
        hue: "indigo"
    }

    component Page: OnboardingSplitLayout {
        OnboardingStepHeader {
            width: 390
            eyebrow: "Welcome"
            symbol: "sparkles"
            title: "Your day, one glance away"
            message: "Move the pointer to the top of the screen to open the notch."
        }
        OnboardingBullet {
            width: 390
            symbol: "calendar"
            hue: "red"
            title: "Today's events"
            detail: "With travel time and join links."
        }
        trailing: HoverTilt {
            maxAngle: 10
            cornerRadius: Theme.metrics.cornerRadiusXLarge
            spotlight: true
            OnboardingGlassPanel {
                Item {
                    implicitWidth: 320
                    implicitHeight: 200
                    Text {
                        anchors.centerIn: parent
                        text: "Illustration"
                        font: Theme.typography.headline
                        color: Theme.colors.textSecondary
                    }
                }
            }
        }
    }

    Page {
        x: 0
        y: 0
        width: 1040
        height: 380
    }
    Rectangle {
        x: 0
        y: 380
        width: 1040
        height: 1
        color: Theme.colors.separator
    }
    Page {
        x: 0
        y: 381
        width: 700
        height: 599
    }
}
