import QtQuick
import ZmKit
import App

// The summary, the sortable column headers and the rows, built as they scroll into view.
Item {
    id: root
    required property largeFilesView view
    signal deleteRequested(string path)

    Row {
        id: summary
        spacing: 12
        ZmLabel {
            objectName: "largeFiles.summary"
            text: root.view.summary
            textStyle: Zm.theme.bodyMedium
            font.weight: Font.Bold
        }
        ZmLabel {
            visible: root.view.staleSummary !== ""
            text: root.view.staleSummary
            textStyle: Zm.theme.bodyMedium
            color: Zm.theme.textSecondary
        }
    }
    Row {
        id: headers
        anchors.top: summary.bottom
        anchors.topMargin: 12
        width: parent.width
        Item { width: 30; height: 1 }
        LargeFileHeader {
            width: parent.width - 30 - 80 - 80 - 100
            label: root.view.nameHeader
            column: 1
            view: root.view
        }
        LargeFileHeader {
            width: 80
            label: root.view.sizeHeader
            column: 0
            alignRight: true
            view: root.view
        }
        LargeFileHeader {
            width: 80
            label: root.view.modifiedHeader
            column: 2
            alignRight: true
            view: root.view
        }
    }
    Rectangle {
        id: divider
        anchors.top: headers.bottom
        anchors.topMargin: 6
        width: parent.width
        height: 1
        color: Zm.theme.borderColor
    }
    ListView {
        objectName: "largeFiles.list"
        anchors.top: divider.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: Files.largeFileRows
        delegate: LargeFileRow {
            width: ListView.view.width
            view: root.view
            onDeleteRequested: root.deleteRequested(path)
        }
    }
}
