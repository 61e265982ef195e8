import QtQuick
import ZmKit
import App

// The frame a page route shows until the page itself is built: the page's title alone.
Item {
    id: root
    objectName: "page-" + Shell.section
    property string title: Shell.pageTitle
    ZmLabel {
        objectName: "page-title"
        x: 32
        y: 28
        width: parent.width - 64
        textStyle: Zm.theme.headlineSmall
        color: Zm.theme.textPrimary
        text: root.title
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
    }
}
