-- Lua type names of the engine's bound classes.
return {
  Ref = "cc.Ref",
  String = "cc.String",
  Integer = "cc.Integer",
  Array = "cc.Array",
  Dictionary = "cc.Dictionary",
  Node = "cc.Node",
  Layer = "cc.Layer",
  Control = "cc.Control",
  ControlButton = "cc.ControlButton",
  TableViewCell = "cc.TableViewCell",
}
