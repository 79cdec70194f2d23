import Vantle.MainWindow
import Vantle.Design

// The blur of the window's content under the command palette, drawn by the
// content's layer. The view makes its component with the first blur, which
// most runs never ask for. The layer puts its effect beside the content, in
// the view, whose radius it follows.
BlurEffect {
    objectName: "contentBlur"
    radius: (parent as MainWindowView)?.blurRadius ?? 0
    transparentBorder: false
}
