<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>zorbix::MainHandlers</name>
    <message>
        <source>--Message Sent--</source>
        <translation>--ההודעה נשלחה--</translation>
    </message>
</context>
</TS>
