import QtQuick
import Vantle.Design
import Vantle.Theming

// The confetti laid over a whole window's content: the palette's ten hues,
// the reduce-motion setting, no input and nothing for screen readers. The
// window binds `burstID` to its source of bursts.
ConfettiOverlay {
    colors: Theme.palette.hues
    reduceMotion: Theme.motion.reduceMotion
    Accessible.ignored: true
}
