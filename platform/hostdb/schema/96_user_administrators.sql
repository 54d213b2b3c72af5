-- On the embedded database the database file is the server: an administrator's login stands in for the
-- server's right to create roles. The first user of a database is its administrator; in a database
-- installed before this, the user stored first (the installation's own) becomes it.
ALTER TABLE korva.usuario ADD COLUMN administrador INTEGER DEFAULT 0 NOT NULL;

UPDATE korva.usuario SET administrador = 1
WHERE id_usuario = (SELECT MIN(u.id_usuario) FROM korva.usuario u WHERE u.ativo = 1);
