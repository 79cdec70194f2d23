import QtQuick
import Vantle.Style

// The one menu a part of the page has open (a row's, a chip's, a list's):
// made for its item, popped up at a point of it, and destroyed once it
// closes. Not while its holder goes away with it open (`goingAway`): the
// menu, made as a child of its item, goes with it.
QtObject {
    id: holder

    property Menu menu: null
    property bool goingAway: false

    function show(made: Menu, anchor: Item, x: real, y: real) {
        made.closed.connect(() => holder?.release(made));
        made.popup(anchor, x, y);
        holder.menu = made;
    }

    function release(made: Menu) {
        if (holder.goingAway)
            return;
        if (holder.menu === made)
            holder.menu = null;
        made.destroy();
    }
}
