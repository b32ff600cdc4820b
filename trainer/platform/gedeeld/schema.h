// The shared record on a PostgreSQL server: the tables, the roles and their rights.
//
// Everything lives in one PostgreSQL schema, `tintavo`, owned by a role that cannot log in
// (RolEigenaar).  The computers log in as RolComputer, which may add answers and read them,
// keep the group (add, rename and remove children, forget a child's answers) and nothing else:
// it owns nothing, so it cannot drop or change a table.  tintavo.versie holds the schema's
// version; a Tintavo writes only to a server whose version is its own.
//
//   antwoorden   one row per answer: (computer, rij) is the answer's identity, the same on every
//                try: the computer's own id and the row's id in that computer's record.  `vraag`
//                says the row begins a question (a whole board of exercise 2 is one question);
//                the group's view reads the last questions of each colour by it.
//   kinderen     the group: name, picture key, and volg, the order the children were added in.
//   wijzigingen  the changes to the group a computer made, by (computer, nr): each is made once.
//   hernoemd,    each child renamed and each child's answers forgotten, with when (a row's tijd):
//   vergeten     an answer given before that on a computer that did not know it yet (it was
//                offline) is kept under the new name, or not kept, when it comes in later.
//                tintavo.naam_nu follows a name's renames for an answer given at a time.
#pragma once

namespace tintavo::gedeeld {

inline constexpr int SchemaVersie = 1;
inline constexpr const char* Schema = "tintavo";
inline constexpr const char* StandaardDatabase = "tintavo";
inline constexpr const char* RolEigenaar = "tintavo_eigenaar";
inline constexpr const char* RolComputer = "tintavo_computer";

// The tables, made by the owner in one transaction, in an empty schema `tintavo`.
inline constexpr const char* MaakTabellen = R"sql(
CREATE TABLE tintavo.versie (versie integer NOT NULL);
INSERT INTO tintavo.versie VALUES (1);
CREATE TABLE tintavo.kinderen (
    naam text PRIMARY KEY,
    plaatje text NOT NULL DEFAULT '',
    volg bigserial NOT NULL
);
CREATE TABLE tintavo.antwoorden (
    computer text NOT NULL,
    rij bigint NOT NULL,
    tijd text NOT NULL,
    kind text NOT NULL,
    modus text NOT NULL,
    gevraagd text NOT NULL,
    gekozen text NOT NULL,
    goed boolean NOT NULL,
    vraag boolean NOT NULL,
    PRIMARY KEY (computer, rij)
);
CREATE INDEX antwoorden_kind_tijd ON tintavo.antwoorden (kind, tijd);
CREATE INDEX antwoorden_kind_kleur ON tintavo.antwoorden (kind, gevraagd, tijd);
CREATE TABLE tintavo.wijzigingen (
    computer text NOT NULL,
    nr bigint NOT NULL,
    PRIMARY KEY (computer, nr)
);
CREATE TABLE tintavo.hernoemd (oud text NOT NULL, nieuw text NOT NULL, tijd text NOT NULL);
CREATE INDEX hernoemd_oud ON tintavo.hernoemd (oud, tijd);
CREATE TABLE tintavo.vergeten (kind text NOT NULL, tijd text NOT NULL);
CREATE INDEX vergeten_kind ON tintavo.vergeten (kind, tijd);
CREATE FUNCTION tintavo.naam_nu(naam text, gegeven text) RETURNS text LANGUAGE plpgsql STABLE AS $$
DECLARE
    volgende text;
BEGIN
    FOR stap IN 1..50 LOOP
        SELECT h.nieuw INTO volgende FROM tintavo.hernoemd h WHERE h.oud = naam AND h.tijd > gegeven
            ORDER BY h.tijd LIMIT 1;
        EXIT WHEN volgende IS NULL;
        naam := volgende;
    END LOOP;
    RETURN naam;
END
$$;
)sql";

// What the computers' role may do, granted by the owner; %1 stands for the role's name.
inline constexpr const char* RechtenComputers = R"sql(
GRANT USAGE ON SCHEMA tintavo TO %1;
GRANT SELECT ON tintavo.versie TO %1;
GRANT SELECT, INSERT, DELETE ON tintavo.antwoorden TO %1;
GRANT UPDATE (kind) ON tintavo.antwoorden TO %1;
GRANT SELECT, INSERT, UPDATE, DELETE ON tintavo.kinderen TO %1;
GRANT USAGE ON SEQUENCE tintavo.kinderen_volg_seq TO %1;
GRANT SELECT, INSERT ON tintavo.wijzigingen TO %1;
GRANT SELECT, INSERT ON tintavo.hernoemd, tintavo.vergeten TO %1;
GRANT EXECUTE ON FUNCTION tintavo.naam_nu(text, text) TO %1;
)sql";

} // namespace tintavo::gedeeld
