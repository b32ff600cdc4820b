#include "kindslotscherm.h"

#include "form1.h"
#include "schaalvenster.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWindow>

#if QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#endif

namespace tintavo {

Kindslotscherm::Kindslotscherm(TForm1& venster, double schaal) : m_venster(venster), m_schaal(schaal)
{
    connect(&m_venster, &TForm1::KindslotVeranderd, this, &Kindslotscherm::Verander);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &Kindslotscherm::WerkGreepBij);
    m_opnieuw.setInterval(250);
    connect(&m_opnieuw, &QTimer::timeout, this, &Kindslotscherm::WerkGreepBij);
}

Kindslotscherm::~Kindslotscherm()
{
    LaatLos();
}

QWidget* Kindslotscherm::Bovenste() const
{
    if (m_beeld)
        return m_beeld.get();
    return &m_venster;
}

void Kindslotscherm::Toon()
{
    if (m_venster.Kindslot() || m_schaal < 1)
        m_beeld = std::make_unique<Schaalvenster>(&m_venster, std::min(m_schaal, 1.0));
    if (m_beeld)
        m_beeld->ZetVolledigScherm(m_venster.Kindslot());
    else
        m_venster.show();
    WerkGreepBij();
}

void Kindslotscherm::Verander(bool aan)
{
    if (!m_venster.isVisible() && !m_beeld)
        return; // not shown yet: Toon does it
    if (aan && !m_beeld) {
        // The window moves into a view of its own, which the desktop then sees instead.
        m_venster.hide();
        m_beeld = std::make_unique<Schaalvenster>(&m_venster, 1.0);
    }
    if (m_beeld) {
        m_beeld->ZetVolledigScherm(aan);
        m_venster.show();
        m_beeld->activateWindow();
    }
    WerkGreepBij();
}

void Kindslotscherm::WerkGreepBij()
{
    const bool willen = m_venster.Kindslot() && Bovenste()->isVisible();
    if (!willen) {
        m_opnieuw.stop();
        LaatLos();
        ZetBoven(false);
        return;
    }
    if (!m_opnieuw.isActive())
        m_opnieuw.start();
    ZetBoven(true);
    if (QGuiApplication::applicationState() != Qt::ApplicationActive)
        HaalTerug();
    // An open popup of the program's own holds both grabs itself until it closes.
    if (!QApplication::activePopupWidget())
        Grijp();
}

#if QT_CONFIG(xcb)
namespace {

xcb_connection_t* X11Verbinding()
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atoom(xcb_connection_t* verbinding, const char* naam)
{
    const auto vraag = xcb_intern_atom(verbinding, 0, static_cast<std::uint16_t>(std::strlen(naam)), naam);
    xcb_intern_atom_reply_t* antwoord = xcb_intern_atom_reply(verbinding, vraag, nullptr);
    const xcb_atom_t atoom = antwoord ? antwoord->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(antwoord);
    return atoom;
}

} // namespace
#endif

bool Kindslotscherm::Grijp()
{
#if QT_CONFIG(xcb)
    xcb_connection_t* verbinding = X11Verbinding();
    if (!verbinding)
        return true; // nothing to grab on this platform
    const auto venster = static_cast<xcb_window_t>(Bovenste()->winId());
    // Keys and pointer events for the program's own windows reach them as usual; all others
    // come to the view.  Grabbed again, a grab the program holds already stays as it is.
    const auto toetsen =
        xcb_grab_keyboard(verbinding, 1, venster, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    const auto wijzer = xcb_grab_pointer(
        verbinding, 1, venster,
        XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION,
        XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME);
    xcb_grab_keyboard_reply_t* toetsenAntwoord = xcb_grab_keyboard_reply(verbinding, toetsen, nullptr);
    xcb_grab_pointer_reply_t* wijzerAntwoord = xcb_grab_pointer_reply(verbinding, wijzer, nullptr);
    m_gegrepen = toetsenAntwoord && toetsenAntwoord->status == XCB_GRAB_STATUS_SUCCESS && wijzerAntwoord
                 && wijzerAntwoord->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(toetsenAntwoord);
    std::free(wijzerAntwoord);
    return m_gegrepen;
#else
    return true;
#endif
}

void Kindslotscherm::LaatLos()
{
    if (!m_gegrepen)
        return;
    m_gegrepen = false;
#if QT_CONFIG(xcb)
    if (xcb_connection_t* verbinding = X11Verbinding()) {
        xcb_ungrab_pointer(verbinding, XCB_CURRENT_TIME);
        xcb_ungrab_keyboard(verbinding, XCB_CURRENT_TIME);
        xcb_flush(verbinding);
    }
#endif
}

void Kindslotscherm::HaalTerug()
{
    QWidget* bovenste = Bovenste();
    bovenste->raise();
    bovenste->activateWindow();
#if QT_CONFIG(xcb)
    // Another program's window took the focus: with both grabs it received nothing, and the
    // focus returns at once, whatever the window manager thinks of a program that asks.
    if (xcb_connection_t* verbinding = X11Verbinding()) {
        xcb_set_input_focus(verbinding, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(bovenste->winId()),
                            XCB_CURRENT_TIME);
        xcb_flush(verbinding);
    }
#endif
}

void Kindslotscherm::ZetBoven(bool boven)
{
    if (boven == m_boven)
        return;
    m_boven = boven;
#if QT_CONFIG(xcb)
    // The window manager keeps the state (_NET_WM_STATE_ABOVE) on a request to the root window.
    xcb_connection_t* verbinding = X11Verbinding();
    if (!verbinding)
        return;
    const auto venster = static_cast<xcb_window_t>(Bovenste()->winId());
    xcb_query_tree_reply_t* boom =
        xcb_query_tree_reply(verbinding, xcb_query_tree(verbinding, venster), nullptr);
    if (!boom)
        return;
    xcb_client_message_event_t bericht{};
    bericht.response_type = XCB_CLIENT_MESSAGE;
    bericht.format = 32;
    bericht.window = venster;
    bericht.type = Atoom(verbinding, "_NET_WM_STATE");
    bericht.data.data32[0] = boven ? 1 : 0; // add, remove
    bericht.data.data32[1] = Atoom(verbinding, "_NET_WM_STATE_ABOVE");
    bericht.data.data32[3] = 1; // asked by the program itself
    xcb_send_event(verbinding, 0, boom->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&bericht));
    xcb_flush(verbinding);
    std::free(boom);
#endif
}

} // namespace tintavo
