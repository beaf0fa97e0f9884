// Each use below reaches another feature's module (the import rule's test).
.import "../../../Chat/qml/chat/ChatIcons.js" as ChatIcons

function page() {
    return "qrc:/Tasklora/Payment/qml/payment/PaymentPage.qml";
}
