import QtQuick
import ZmKit
import App

// A caption and a wrapping row of buttons that open workshop tools from another page.
// `tools` holds tool keys ("smartHealth"); those not offered here are left out, and with
// none left the bar takes no space at all.
Column {
    id: root
    objectName: "tools.linkBar"
    property string caption: ""
    property var tools: []
    readonly property var links: Tools.links(tools)

    visible: links.length > 0
    spacing: 10
    ZmLabel {
        text: Tools.caption(root.caption)
        textStyle: Zm.theme.labelSmall
        color: Zm.theme.textSecondary
        Accessible.role: Accessible.Heading
    }
    Flow {
        width: root.width
        spacing: 8
        Repeater {
            model: root.links
            delegate: ToolLink {
                required property toolCardView modelData
                tool: modelData
                onOpened: (key) => dialog.show(key)
            }
        }
    }
    ToolDialog { id: dialog }
}
