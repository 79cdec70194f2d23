import QtQuick
import Vantle.Theming
import Vantle.Design

// A flagged reminder's mark on its chip, in every style.
Symbol {
    objectName: "chipFlag"
    name: "flag.fill"
    pointSize: Theme.metrics.iconSize * 0.55
    color: Theme.palette.color("orange")
}
