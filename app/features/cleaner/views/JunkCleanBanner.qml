import QtQuick
import ZmKit
import App

// The note above the results after a clean was stopped or failed, with a close button.
Item {
    id: root
    objectName: "cleaner.junk.cleanBanner"
    property string tone: "warning"
    property string message: ""
    property string closeTooltip: ""
    signal dismissed()

    implicitHeight: Math.max(alert.implicitHeight, close.height)

    AppAlert {
        id: alert
        width: parent.width - close.width - 8
        tone: root.tone
        message: root.message
    }
    TarvoIconButton {
        id: close
        objectName: "cleaner.junk.cleanBanner.close"
        anchors.right: parent.right
        icon: ZmGlyph.X
        tooltip: root.closeTooltip
        onClicked: root.dismissed()
    }
}
