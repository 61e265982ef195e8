import QtQuick
import ZmKit
import App

// The charge: its glyph, the level in large type, the power state, a bar and the time
// left while on battery.
AppCard {
    id: root
    objectName: "monitor.battery.charge"
    property batteryTabView view
    surface: "surface"
    emphasis: "standard"
    height: column.implicitHeight + 2 * effectivePadding

    Column {
        id: column
        width: parent.width
        spacing: 8
        Row {
            spacing: 12
            ZmIcon {
                glyph: root.view.chargeGlyph
                size: 32
                color: Zm.theme.primaryColor
                anchors.verticalCenter: parent.verticalCenter
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                ZmLabel {
                    text: root.view.percent
                    font.family: ZmFonts.display
                    font.pixelSize: 32
                    font.weight: Font.Medium
                }
                ZmLabel {
                    text: root.view.power
                    textStyle: Zm.theme.bodySmall
                    color: Zm.theme.textSecondary
                }
            }
        }
        GaugeBar { width: parent.width; barHeight: 8; fraction: root.view.fraction }
        ZmLabel {
            visible: root.view.timeLeft !== ""
            text: root.view.timeLeft
            textStyle: Zm.theme.bodySmall
            color: Zm.theme.textSecondary
        }
    }
}
