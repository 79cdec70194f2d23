import QtQuick
import QtQuick.Controls
import Vantle.Design
import Vantle.Settings
import Vantle.Theming

// The settings kit: a card of one row; a card with a header action, three
// rows (one with a description, one stacked) and a footer; a card over a
// loop of three rows with a false condition and a hidden row between them;
// an access notice; a card with a disabled action and no rows.
Item {
    id: root
    implicitWidth: 720
    implicitHeight: 1100

    CanvasBackground {
        anchors.fill: parent
    }
    SettingsColumn {
        x: 24
        y: 24
        width: root.width - 48

        SettingsCard {
            title: "One row"
            SettingsRow {
                label: "Only row"
                Switch {
                    checked: true
                }
            }
        }
        SettingsCard {
            title: "Three rows"
            footer: "A footer that is long enough to wrap onto a second line within the card's width, lined up with the card's content."
            resettable: true
            SettingsRow {
                label: "Plain row"
                Switch {}
            }
            SettingsRow {
                label: "Row with a description"
                description: "A description that wraps instead of pushing the control away from the trailing edge of the card."
                Switch {
                    checked: true
                }
            }
            SettingsStackedRow {
                label: "Stacked row"
                description: "The control lies under the label."
                Slider {
                    value: 0.4
                }
            }
        }
        SettingsCard {
            title: "A loop of three, a false condition and a hidden row"
            Repeater {
                model: ["First", "Second", "Third"]
                delegate: SettingsRow {
                    required property string modelData
                    label: modelData
                }
            }
            Loader {
                active: false
                sourceComponent: SettingsRow {
                    label: "Never shown"
                }
            }
            SettingsRow {
                visible: false
                label: "Hidden"
            }
        }
        SettingsCard {
            title: "Access"
            SettingsAccessNotice {
                message: "Vantle needs access to your calendars to show them here."
            }
        }
        SettingsCard {
            title: "Empty, with a disabled action"
            action: ({ "title": "Add", "symbol": "plus", "isEnabled": false, "perform": () => {} })
        }
    }
}
