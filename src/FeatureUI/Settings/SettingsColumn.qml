import QtQuick
import Vantle.Theming

// A page's stack of settings cards, space(5) apart, in the full width it is
// given. It neither scrolls nor pads: the page holding it does.
Column {
    width: parent ? parent.width : implicitWidth
    spacing: Theme.metrics.space(5)
}
