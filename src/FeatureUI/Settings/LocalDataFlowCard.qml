pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Design
import Vantle.Permissions
import Vantle.Settings
import Vantle.Theming

// "How Vantle Works": the data-flow diagram, its legend and the privacy
// note. Everything it shows is fixed apart from the theme and the clock.
SettingsCard {
    id: root

    readonly property var legendItems: [
        { "symbol": "arrow.down", "hue": "blue", "title": "Reads",
          "detail": "Your events, notes and reminders, and every change other apps or sync tools make to them." },
        { "symbol": "plus", "hue": "", "title": "New items",
          "detail": "Anything you create here is saved straight into your calendar files or the notes library." },
        { "symbol": "pencil", "hue": "", "title": "Edits",
          "detail": "Changes you make here are written back to the same item in its file." }
    ]
    readonly property var privacyPoints: [
        "Search uses a local index on this computer. Rebuild it in Settings › Privacy.",
        "Your clipboard history is kept only in Vantle's database on this computer and never synced. Passwords copied from password managers aren't recorded. To show a link's preview image, Vantle loads the page once from its website, without cookies.",
        "Vantle goes online only to services this build names: update checks, feature settings and What's New notes. None of it includes personal data.",
        "Crash reports are sent if Vantle crashes and this build has a reporting service. Anonymous usage stats are sent only if you turn them on. Control both in Settings › Privacy.",
        "Feedback from Settings › Feedback includes only what you write and attach, with your Vantle and system versions.",
        "If you sync calendars or notes with a server, the sync tool you set up does that, not Vantle."
    ]

    objectName: "localDataFlowCard"
    title: "How Vantle Works"

    LocalDataFlowDiagram {
        width: parent.width
    }

    Row {
        id: legend
        objectName: "dataFlowLegend"
        width: parent.width
        spacing: Theme.metrics.space(4)
        readonly property real itemWidth: (width - 2 * spacing) / 3

        Repeater {
            model: root.legendItems
            delegate: Row {
                id: item
                required property var modelData
                width: legend.itemWidth
                spacing: Theme.metrics.space(2)
                Accessible.role: Accessible.StaticText
                Accessible.name: item.modelData.title + ". " + item.modelData.detail

                FlowPacket {
                    symbol: item.modelData.symbol
                    fill: item.modelData.hue.length > 0 ? Theme.palette.color(item.modelData.hue) : Theme.colors.accent
                    side: 22
                }
                Column {
                    width: item.width - 22 - item.spacing
                    spacing: 2
                    Text {
                        width: parent.width
                        text: item.modelData.title
                        wrapMode: Text.Wrap
                        font: Fonts.weighted(Theme.typography.callout, Font.DemiBold)
                        color: Theme.colors.textPrimary
                    }
                    Text {
                        width: parent.width
                        text: item.modelData.detail
                        wrapMode: Text.Wrap
                        font: Theme.typography.caption
                        color: Theme.colors.textSecondary
                    }
                }
            }
        }
    }

    Row {
        id: note
        objectName: "dataFlowPrivacyNote"
        width: parent.width
        spacing: Theme.metrics.space(3)
        Accessible.role: Accessible.StaticText
        Accessible.name: heading.text + " " + summary.text + " " + root.privacyPoints.join(" ")

        IconTile {
            id: lockTile
            symbol: "lock.shield.fill"
            hue: "green"
        }
        Column {
            width: note.width - lockTile.width - note.spacing
            spacing: Theme.metrics.space(2)

            Column {
                width: parent.width
                spacing: Theme.metrics.space(1)
                Text {
                    id: heading
                    objectName: "privacyHeading"
                    width: parent.width
                    text: "Your calendars, notes and reminders never leave this computer"
                    wrapMode: Text.Wrap
                    font: Theme.typography.bodyEmphasized
                    color: Theme.colors.textPrimary
                }
                Text {
                    id: summary
                    objectName: "privacySummary"
                    width: parent.width
                    text: "No account, no server. Your calendars, notes and reminders stay in their files on this computer, and Vantle never uploads them. The one exception is a link you copy: Vantle fetches that page from its website to show the link's preview."
                    wrapMode: Text.Wrap
                    font: Theme.typography.caption
                    color: Theme.colors.textSecondary
                }
            }
            Column {
                width: parent.width
                spacing: Theme.metrics.space(1)
                Repeater {
                    model: root.privacyPoints
                    delegate: Row {
                        id: point
                        required property string modelData
                        width: parent.width
                        spacing: Theme.metrics.space(2)
                        Text {
                            id: bullet
                            text: "•"
                            font: Theme.typography.caption
                            color: Theme.colors.textSecondary
                        }
                        Text {
                            width: point.width - bullet.implicitWidth - point.spacing
                            text: point.modelData
                            wrapMode: Text.Wrap
                            font: Theme.typography.caption
                            color: Theme.colors.textSecondary
                        }
                    }
                }
            }
        }
    }
}
