import QtQuick
import QtQuick.Controls
import ZmKit
import App

// The environment variables: search, count and reload, where they came from (with the
// reason when the login shell could not be asked), then one row per variable.
Item {
    id: root
    objectName: "tools.env"
    readonly property var tool: Tools.envVars
    readonly property envVarsToolView view: tool ? tool.view : emptyView
    property envVarsToolView emptyView

    Component.onCompleted: Qt.callLater(() => { if (root.tool) root.tool.load() })

    Row {
        id: header
        x: 16
        y: 8
        width: parent.width - 32
        height: 36
        spacing: 10
        TarvoTextField {
            objectName: "tools.env.search"
            width: parent.width - count.width - reload.width - 20
            height: 36
            placeholderText: root.view.searchHint
            Accessible.name: root.view.searchHint
            onTextChanged: if (root.tool) root.tool.setQuery(text)
        }
        ZmLabel {
            id: count
            objectName: "tools.env.count"
            anchors.verticalCenter: parent.verticalCenter
            text: root.view.count
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.textSecondary
        }
        TarvoIconButton {
            id: reload
            objectName: "tools.env.reload"
            anchors.verticalCenter: parent.verticalCenter
            enabled: !root.view.loading
            icon: ZmGlyph.RefreshCw
            tooltip: root.view.reloadTip
            onClicked: root.tool.load()
        }
    }
    Row {
        id: sourceLine
        anchors.top: header.bottom
        anchors.topMargin: 8
        x: 16
        spacing: 6
        ZmIcon {
            anchors.verticalCenter: parent.verticalCenter
            glyph: root.view.fromShell ? ZmGlyph.Terminal : ZmGlyph.Cpu
            size: 14
            color: Zm.theme.textSecondary
        }
        ZmLabel {
            objectName: "tools.env.source"
            anchors.verticalCenter: parent.verticalCenter
            text: root.view.source
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.textSecondary
        }
        ZmIcon {
            id: warning
            objectName: "tools.env.warning"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.view.warning !== ""
            glyph: ZmGlyph.AlertTriangle
            size: 14
            color: Zm.theme.statusWarning
            Accessible.role: Accessible.AlertMessage
            Accessible.name: root.view.warning
            HoverHandler { id: warningHover }
            ZmToolTip {
                visible: warningHover.hovered
                text: root.view.warning
            }
        }
    }
    Rectangle {
        id: divider
        anchors.top: sourceLine.bottom
        anchors.topMargin: 8
        width: parent.width
        height: 1
        color: Zm.theme.dividerColor
    }
    TarvoSpinner {
        visible: root.view.loading
        anchors.centerIn: list
    }
    ListView {
        id: list
        objectName: "tools.env.list"
        visible: !root.view.loading
        anchors.top: divider.bottom
        anchors.bottom: parent.bottom
        anchors.margins: 8
        width: parent.width - 16
        x: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.view.rows
        ScrollBar.vertical: ZmScrollBar {}
        delegate: EnvVarRow {
            required property envRowView modelData
            width: list.width
            row: modelData
            copyTip: root.view.copyTip
            onCopied: root.tool.copyValue(modelData.name)
        }
    }
}
