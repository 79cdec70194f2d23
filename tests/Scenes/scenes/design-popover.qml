import QtQuick
import Vantle.Theming
import Vantle.Design

// Popovers on their preferred side, flipped near the bottom edge, and
// clamped near the trailing edge with the arrow still on its anchor.
CanvasBackground {
    id: root

    implicitWidth: 900
    implicitHeight: 560

    component Anchor: CircleIconButton {
        symbol: "ellipsis"
        diameter: null
    }
    component Body: Column {
        spacing: Theme.metrics.space(1)
        property string heading
        property string detail
        Text { text: parent.heading; textFormat: Text.PlainText; font: Theme.typography.headline; color: Theme.colors.textPrimary }
        Text { text: parent.detail; textFormat: Text.PlainText; font: Theme.typography.callout; color: Theme.colors.textSecondary }
    }

    Anchor { id: below; x: 120; y: 60 }
    Anchor { id: flipped; x: 420; y: 500 }
    Anchor { id: clamped; x: 850; y: 60 }
    Anchor { id: trailing; x: 120; y: 300 }

    Popover {
        id: p1
        anchorItem: below
        preferredEdge: PopoverPlacement.Bottom
        closePolicy: Popover.NoAutoClose
        Body { heading: "Below its anchor"; detail: "The preferred side had room." }
    }
    Popover {
        id: p2
        anchorItem: flipped
        preferredEdge: PopoverPlacement.Bottom
        closePolicy: Popover.NoAutoClose
        Body { heading: "Flipped above"; detail: "No room below the anchor near the bottom edge." }
    }
    Popover {
        id: p3
        anchorItem: clamped
        preferredEdge: PopoverPlacement.Bottom
        closePolicy: Popover.NoAutoClose
        Body { heading: "Clamped inside the window"; detail: "The arrow stays on the anchor." }
    }
    Popover {
        id: p4
        anchorItem: trailing
        preferredEdge: PopoverPlacement.Trailing
        closePolicy: Popover.NoAutoClose
        Body { heading: "On the trailing side"; detail: "A long line that keeps the body wide enough." }
    }

    Component.onCompleted: {
        p1.open();
        p2.open();
        p3.open();
        p4.open();
    }
}
