#include "kindslotscherm.h"

#include "form1.h"
#include "schaalvenster.h"

#include <QGuiApplication>
#include <QWindow>

#if QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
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
    const bool willen = m_venster.Kindslot() && Bovenste()->isVisible()
                        && QGuiApplication::applicationState() == Qt::ApplicationActive;
    if (!willen) {
        m_opnieuw.stop();
        LaatLos();
        return;
    }
    if (m_gegrepen || Grijp())
        m_opnieuw.stop();
    else if (!m_opnieuw.isActive())
        m_opnieuw.start();
}

bool Kindslotscherm::Grijp()
{
#if QT_CONFIG(xcb)
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return true; // nothing to grab on this platform
    xcb_connection_t* verbinding = x11->connection();
    // Keys for the program's own windows reach them as usual; all others come to the view.
    const auto vraag = xcb_grab_keyboard(verbinding, 1, static_cast<xcb_window_t>(Bovenste()->winId()),
                                         XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    xcb_grab_keyboard_reply_t* antwoord = xcb_grab_keyboard_reply(verbinding, vraag, nullptr);
    m_gegrepen = antwoord && antwoord->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(antwoord);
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
    if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>(); x11 && x11->connection()) {
        xcb_ungrab_keyboard(x11->connection(), XCB_CURRENT_TIME);
        xcb_flush(x11->connection());
    }
#endif
}

} // namespace tintavo
