import QtQuick
import ZmKit
import App

// A legal document over the whole window: a bar with the back button (clear of the
// window's own buttons) and the title, then the document, its loading or its failure.
Rectangle {
    id: root
    objectName: "page-legal"
    // The document's name, as pushed ("privacyPolicy", …).
    property string argument: ""
    readonly property legalDocumentView view: presenter.view
    color: Zm.theme.baseColor

    // The theme reaches items only, so the presenter takes its colours through the page.
    readonly property var theme: Zm.theme

    LegalDocumentPresenter {
        id: presenter
        document: root.argument
        textColor: root.theme.textPrimary
        secondaryColor: root.theme.textSecondary
        linkColor: root.theme.primaryColor
        borderColor: root.theme.borderColor
        codeSurface: root.theme.nestedSurface
        monoFamily: ZmFonts.mono
    }
    CustomTitleBar {
        id: titleBar
        width: parent.width
    }
    Rectangle {
        id: bar
        anchors.top: titleBar.bottom
        width: parent.width
        height: 52
        color: Zm.theme.chromeColor
        TarvoIconButton {
            objectName: "legal.back"
            x: 70
            anchors.verticalCenter: parent.verticalCenter
            icon: ZmGlyph.ArrowLeft
            tooltip: root.view.backLabel
            Accessible.name: root.view.backLabel
            onClicked: Shell.pages.pop()
        }
        ZmLabel {
            x: 126
            width: parent.width - 126 - 16
            anchors.verticalCenter: parent.verticalCenter
            text: root.view.title
            textStyle: Zm.theme.titleMedium
            color: Zm.theme.textPrimary
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }
    Item {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        ProgressRing {
            objectName: "legal.loading"
            anchors.centerIn: parent
            visible: root.view.loading
            size: 40
            progress: 0.25
        }
        Column {
            objectName: "legal.failed"
            anchors.centerIn: parent
            visible: root.view.failed
            spacing: 12
            ZmIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                glyph: ZmGlyph.AlertOctagon
                size: 32
                color: Zm.theme.statusError
            }
            ZmLabel {
                text: root.view.failureText
                textStyle: Zm.theme.bodyMedium
                color: Zm.theme.textPrimary
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
        }
        LegalDocumentViewer {
            anchors.fill: parent
            visible: !root.view.loading && !root.view.failed
            view: root.view
            html: presenter.html
            linkColor: Zm.theme.primaryColor
        }
    }
}
