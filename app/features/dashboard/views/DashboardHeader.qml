import QtQuick
import ZmKit
import App

// The header: what the last smart scan found (or that none ran, or that one runs), with the
// run or stop button and the depth choice.
Item {
    id: root
    objectName: "dashboard.header"
    readonly property dashboardHeaderView view: Dashboard.header
    // From the texts' natural widths only, so that the width never feeds back into itself.
    readonly property real textsWidth: Math.min(760, Math.max(titleLabel.implicitWidth + 34,
                                                              countUp.implicitWidth,
                                                              sub.implicitWidth))
    readonly property bool wraps: width < textsWidth + buttons.width + 24
    implicitHeight: wraps ? texts.height + 12 + buttons.height : Math.max(texts.height, buttons.height)

    Column {
        id: texts
        width: Math.min(760, root.wraps ? root.width : root.width - buttons.width - 24)
        y: root.wraps ? 0 : root.height - height
        spacing: 6
        Row {
            id: titleRow
            spacing: 10
            ZmIcon {
                objectName: "dashboard.header.glyph"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.view.titleKind === "stopped" || root.view.titleKind === "clear"
                glyph: root.view.titleKind === "clear" ? ZmGlyph.CheckCircle2 : Shell.conditionIcon(0)
                size: 24
                color: root.view.titleKind === "clear" ? Zm.theme.statusGood
                                                       : Shell.conditionColour(Zm.theme, 0)
            }
            ZmLabel {
                id: titleLabel
                objectName: "dashboard.header.title"
                visible: root.view.titleKind !== "count"
                width: Math.min(implicitWidth, texts.width - 34)
                text: root.view.title
                textStyle: Zm.theme.headlineSmall
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
            }
            TarvoCountUp {
                id: countUp
                objectName: "dashboard.header.count"
                visible: root.view.titleKind === "count"
                value: root.view.count
                format: function(v) { return Dashboard.verdict(Math.round(v)) }
                textStyle: Zm.theme.headlineSmall
                Accessible.role: Accessible.Heading
            }
        }
        ZmLabel {
            id: sub
            objectName: "dashboard.header.sub"
            width: parent.width
            text: root.view.sub
            textStyle: Zm.theme.bodyMedium
            color: Zm.theme.textSecondary
            wrapMode: Text.Wrap
        }
    }
    Row {
        id: buttons
        x: root.wraps ? 0 : root.width - width
        y: root.wraps ? texts.height + 12 : root.height - height
        spacing: 10
        TarvoButton {
            objectName: "dashboard.run"
            visible: root.view.mode !== "scanning"
            kind: root.view.mode === "first" ? "filled" : "secondary"
            icon: ZmGlyph.ScanLine
            text: root.view.runLabel
            onClicked: Dashboard.runScan()
        }
        TarvoButton {
            objectName: "dashboard.stop"
            visible: root.view.mode === "scanning"
            kind: "secondary"
            icon: ZmGlyph.Square
            enabled: root.view.stopEnabled
            text: root.view.stopLabel
            onClicked: Dashboard.stopScan()
        }
        TarvoDropdown {
            objectName: "dashboard.depth"
            visible: root.view.mode !== "scanning"
            width: 150
            items: root.view.depths
            value: root.view.depth
            accessibleName: root.view.depthLabel
            onChosen: value => Dashboard.chooseDepth(value)
        }
    }
}
