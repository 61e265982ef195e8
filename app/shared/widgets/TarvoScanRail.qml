import QtQuick
import ZmKit
import App

// Scan phases side by side. `phases`: list of {label, state ("waiting", "running", "done"),
// progress, clock (optional), caption (optional)}.
Row {
    id: root
    objectName: "tarvo-scan-rail"
    property var phases: []
    spacing: 12

    Repeater {
        model: root.phases
        delegate: Column {
            required property var modelData
            width: (root.width - (root.phases.length - 1) * root.spacing) / Math.max(1, root.phases.length)
            spacing: 6
            Accessible.role: Accessible.ProgressBar
            Accessible.name: modelData.label
            Accessible.description: Math.round(Math.max(0, Math.min(1, modelData.progress || 0)) * 100) + "%"
            // The phase's name whole (wrapping where its column is narrow), its clock beside
            // it where both fit, else under it.
            Flow {
                id: head
                width: parent.width
                spacing: 6
                Row {
                    spacing: 6
                    Item {
                        width: 14
                        height: 14
                        y: (name.lineHeight - height) / 2
                        ZmIcon {
                            anchors.centerIn: parent
                            glyph: ZmGlyph.Circle
                            size: 12
                            color: Zm.theme.surfaces.inkMuted
                            opacity: modelData.state === "waiting" ? 1 : 0
                            Behavior on opacity { NumberAnimation { duration: ZmMotion.duration(120) } }
                        }
                        Rectangle {
                            anchors.centerIn: parent
                            width: 10; height: 10; radius: 5
                            color: Zm.theme.primaryColor
                            opacity: modelData.state === "running" ? 1 : 0
                            Behavior on opacity { NumberAnimation { duration: ZmMotion.duration(120) } }
                        }
                        ZmIcon {
                            anchors.centerIn: parent
                            glyph: ZmGlyph.Check
                            size: 14
                            color: Zm.theme.surfaces.ink
                            opacity: modelData.state === "done" ? 1 : 0
                            Behavior on opacity { NumberAnimation { duration: ZmMotion.duration(120) } }
                        }
                    }
                    ZmLabel {
                        id: name
                        width: Math.min(implicitWidth, head.width - 20)
                        text: modelData.label
                        textStyle: Zm.theme.labelLarge
                        color: modelData.state === "waiting" ? Zm.theme.surfaces.inkMuted : Zm.theme.surfaces.ink
                        wrapMode: Text.Wrap
                    }
                }
                ZmLabel {
                    id: clock
                    visible: !!modelData.clock
                    height: Math.max(implicitHeight, name.lineHeight)
                    text: modelData.clock || ""
                    font.family: ZmFonts.mono
                    font.pixelSize: 11
                    font.weight: Font.Normal
                    color: Zm.theme.surfaces.inkMuted
                }
            }
            TarvoProgressBar {
                width: parent.width
                value: Math.max(0, Math.min(1, modelData.progress || 0))
            }
            ZmLabel {
                width: parent.width
                text: modelData.caption || ""
                font.family: ZmFonts.mono
                font.pixelSize: 11
                font.weight: Font.Normal
                color: Zm.theme.surfaces.inkMuted
                wrapMode: Text.Wrap
            }
        }
    }
}
