import QtQuick
import QtQuick.Controls
import ZmKit

Item {
    id: root
    objectName: "app-root"
    anchors.fill: parent

    ZmLabel {
        anchors.centerIn: parent
        text: "Zelmor Tarvo"
    }
}
