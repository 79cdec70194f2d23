pragma ComponentBehavior: Bound
import QtQuick
import Vantle.Theming
import Vantle.OnboardingKit

// A step page in two columns, the text column 390 points wide beside the
// illustration, or in one column when the offered width is too small for
// both; scrolling when taller than its frame. The leading views (the default
// children) stack `space(5)` apart; `trailing` is the illustration.
OnboardingScrollSafe {
    id: root

    default property alias leading: textColumn.data
    property Item trailing: null

    readonly property real inset: Theme.metrics.space(8) + 8
    readonly property real trailingWidth: root.trailing ? root.trailing.implicitWidth : 0
    readonly property bool isRow: OnboardingLook.splitRowFits(root.width, root.trailingWidth, Theme.metrics.space(7), Theme.metrics.space(8))

    onTrailingChanged: {
        if (root.trailing)
            root.trailing.parent = trailingFrame;
    }

    Item {
        id: arrangement
        objectName: "splitArrangement"
        // Takes the frame's width: the columns are laid out in it.
        implicitWidth: 0
        implicitHeight: Theme.metrics.space(4) * 2
            + (root.isRow ? Math.max(textColumn.implicitHeight, trailingFrame.implicitHeight)
                          : textColumn.implicitHeight + Theme.metrics.space(5) + trailingFrame.implicitHeight)

        Column {
            id: textColumn
            objectName: "splitText"
            x: root.inset
            width: root.isRow ? 390 : arrangement.width - 2 * root.inset
            y: root.isRow ? (arrangement.height - height) / 2 : Theme.metrics.space(4)
            spacing: Theme.metrics.space(5)
        }
        Item {
            id: trailingFrame
            objectName: "splitTrailing"
            implicitHeight: root.trailing ? root.trailing.implicitHeight : 0
            x: root.isRow ? root.inset + 390 + Theme.metrics.space(7) : root.inset
            width: root.isRow ? arrangement.width - x - root.inset : arrangement.width - 2 * root.inset
            y: root.isRow ? Theme.metrics.space(4) : textColumn.y + textColumn.height + Theme.metrics.space(5)
            height: root.isRow ? arrangement.height - 2 * Theme.metrics.space(4) : implicitHeight
            // The illustration at its own size, centred in what is left.
            onChildrenChanged: {
                for (let i = 0; i < trailingFrame.children.length; ++i)
                    trailingFrame.children[i].anchors.centerIn = trailingFrame;
            }
        }
    }
}
