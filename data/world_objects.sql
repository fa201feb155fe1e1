-- The table that Tavrine's SQL files fill: one row per vehicle placed in the world.
-- Loads into SQLite and MariaDB alike.
CREATE TABLE IF NOT EXISTS world_objects (
  -- Running number of the object, from the form's starting object ID.
  object_id INTEGER NOT NULL PRIMARY KEY,
  -- Random decimal digits. Written unquoted, so leading zeros do not survive the insert.
  object_uid VARCHAR(20) NOT NULL,
  -- Server instance the object belongs to.
  instance_id INTEGER NOT NULL,
  -- Vehicle class name from the distribution file.
  class_name VARCHAR(100) NOT NULL,
  -- Local time of the Build SQL run, as YYYY-MM-DD HH:MM:SS.
  created_at DATETIME NOT NULL,
  last_updated DATETIME NOT NULL,
  world_id INTEGER NOT NULL,
  -- '[direction,[x,y,0.0]]': direction in degrees, position in metres.
  worldspace VARCHAR(100) NOT NULL,
  -- Cargo of the vehicle; '[]' when empty.
  inventory TEXT NOT NULL,
  -- Damage per part: '[["part",value],...]'.
  hitpoints TEXT NOT NULL,
  -- Fuel from 0 (empty) to 1 (full).
  fuel DOUBLE NOT NULL,
  damage DOUBLE NOT NULL
);
