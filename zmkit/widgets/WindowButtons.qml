import QtQuick
import ZmKit

// The window buttons at the end of a title bar: minimise, maximise or restore, close. They
// show only while the window draws its own frame; with the manager's decorations the
// manager's buttons serve and these take no room.
Row {
    id: root
    objectName: "window-buttons"
    readonly property bool maximized: Window.visibility === Window.Maximized

    visible: WindowFrame.ownFrame
    width: WindowFrame.ownFrame ? implicitWidth : 0
    WindowButton {
        objectName: "window-minimize"
        height: root.height
        glyph: ZmGlyph.Minus
        name: KitTexts.texts.windowMinimize
        onTapped: WindowFrame.minimize(root)
    }
    WindowButton {
        objectName: "window-maximize"
        height: root.height
        glyph: root.maximized ? ZmGlyph.Copy : ZmGlyph.Square
        name: root.maximized ? KitTexts.texts.windowRestore : KitTexts.texts.windowMaximize
        onTapped: WindowFrame.toggleMaximized(root)
    }
    WindowButton {
        objectName: "window-close"
        height: root.height
        glyph: ZmGlyph.X
        name: KitTexts.texts.windowClose
        closes: true
        onTapped: WindowFrame.close(root)
    }
}
