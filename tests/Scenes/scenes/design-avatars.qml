import QtQuick
import QtQuick.Layouts
import Vantle.Theming
import Vantle.Design

// Avatar stacks of no, one, three and five names (three visible), and a
// row of names that test the initials.
CanvasBackground {
    id: root

    implicitWidth: 420
    implicitHeight: column.implicitHeight + 48

    component Caption: Text {
        textFormat: Text.PlainText
        font: Theme.typography.caption
        color: Theme.colors.textSecondary
    }

    ColumnLayout {
        id: column
        x: 24
        y: 24
        spacing: 10

        Caption { text: "No names (nothing drawn)" }
        AvatarStack { names: []; maxVisible: 3 }
        Caption { text: "One name" }
        AvatarStack { names: ["Ada Lovelace"]; maxVisible: 3 }
        Caption { text: "Three names, three visible" }
        AvatarStack { names: ["Ada Lovelace", "jane.doe@example.com", "Cher"]; maxVisible: 3 }
        Caption { text: "Five names, three visible" }
        AvatarStack { names: ["Ada Lovelace", "Bob", "Mary Ann Smith", "Émile Zola", "Ann"]; maxVisible: 3 }
        Caption { text: "Two names, none visible" }
        AvatarStack { names: ["Ada Lovelace", "Bob"]; maxVisible: 0 }
        Caption { text: "Initials: straße, ..., Łukasz Nowak, Martin Ødegaard" }
        AvatarStack { names: ["straße", "...", "Łukasz Nowak", "Martin Ødegaard"]; maxVisible: 4 }
    }
}
