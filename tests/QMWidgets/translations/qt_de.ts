<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TestContext</name>
    <message><source>shared</source><translation>qt</translation></message>
    <message><source>libsAndQt</source><translation>qt</translation></message>
    <message><source>qtOnly</source><translation>qt</translation></message>
</context>
</TS>
