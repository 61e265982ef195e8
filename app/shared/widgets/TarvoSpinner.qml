import QtQuick
import ZmKit
import App

// A small turning loader for work of unknown length; it stands still while animations are
// off.
ZmIcon {
    id: root
    objectName: "tarvo-spinner"
    property string accessibleName: ""
    glyph: ZmGlyph.Loader
    size: 16
    color: Zm.theme.textSecondary
    Accessible.role: Accessible.Animation
    Accessible.name: accessibleName

    RotationAnimator on rotation {
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
        running: root.visible && !ZmMotion.animationsDisabled
    }
}
