// A shared library the program calls but does not link, loaded when it is first needed instead
// of when the program starts.
//
// Linked the usual way, a library (and all it brings along) is loaded and relocated before the
// window's first frame and its pages stay resident, even when the program needs it only later or
// never.  So a layer that wants one late does not link it: a file of its own (laatsqlite.cpp,
// laatcurl.cpp) defines the few functions of the library the layer calls, with the library's own
// names and types, and each hands its call on through a table of the library's functions that
// Geladen() fills on the first call.  A program that links the library itself as well (a test)
// gets those definitions all the same, and they hand on to the library already loaded.
//
// The table is whole or empty: when the library cannot be loaded, or lacks one of the functions
// the table names, every entry is null, and each stand-in answers as the library does when it
// fails (no connection, no handle, an error code), which the layer already handles.
#pragma once

#include <dlfcn.h>

#include <type_traits>

namespace tintavo::laatladen {

// The table of one library's functions, loaded on the first call from any thread and kept to the
// end.  `Tabel` is a struct of null function pointers that names its library's file (its soname,
// as "libcurl.so.4") in `static constexpr const char* Bibliotheek` and lists its functions in
//     template <typename Zoek> void Vul(Zoek zoek) { zoek(open, "lib_open"); ... }
template <typename Tabel> const Tabel& Geladen()
{
    static const Tabel geladen = [] {
        Tabel tabel;
        void* bibliotheek = dlopen(Tabel::Bibliotheek, RTLD_NOW | RTLD_LOCAL);
        bool heel = bibliotheek != nullptr;
        tabel.Vul([&](auto& functie, const char* naam) {
            using Functie = std::remove_reference_t<decltype(functie)>;
            functie = heel ? reinterpret_cast<Functie>(dlsym(bibliotheek, naam)) : nullptr;
            heel = heel && functie != nullptr;
        });
        return heel ? tabel : Tabel{};
    }();
    return geladen;
}

} // namespace tintavo::laatladen
