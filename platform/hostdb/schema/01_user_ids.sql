-- Every database user has a number of its own (the host's USER_ID), as the server's roles do: the release
-- login hands it over. Users created before it get theirs in the order they were stored.
ALTER TABLE korva.usuario ADD COLUMN id_usuario INTEGER;

-- @sqlite
UPDATE korva.usuario SET id_usuario = rowid;

CREATE UNIQUE INDEX usuario_id ON korva.usuario (id_usuario);

-- @sqlite
DROP VIEW korva.all_users;

-- @sqlite
CREATE VIEW korva.all_users AS
SELECT usuario AS username, id_usuario AS user_id, criado_em AS created FROM korva.usuario WHERE ativo = 1;
