import QtQuick

Text {
    objectName: "zm-label"
}
