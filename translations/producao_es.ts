<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>MensagensPeriferico</name>
    <message>
        <location filename="../src/devices/MensagensPeriferico.cpp" line="21"/>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <location filename="../src/devices/MensagensPeriferico.cpp" line="25"/>
        <source>Porta de Comunicação parametrizada &quot;%1&quot; não existe ou está indisponível.</source>
        <translation>El puerto de comunicación configurado &quot;%1&quot; no existe o no está disponible.</translation>
    </message>
    <message>
        <location filename="../src/devices/MensagensPeriferico.cpp" line="29"/>
        <source>Não foi possível abrir a porta de comunicação &quot;%1</source>
        <translation>No fue posible abrir el puerto de comunicación &quot;%1</translation>
    </message>
    <message>
        <location filename="../src/devices/MensagensPeriferico.cpp" line="33"/>
        <source>Dispositivo desconhecido.<byte value="xd"/>Entre em contato com o suporte técnico!</source>
        <translation>Dispositivo desconocido.<byte value="xd"/>¡Póngase en contacto con el soporte técnico!</translation>
    </message>
    <message>
        <location filename="../src/devices/MensagensPeriferico.cpp" line="37"/>
        <source>Leitor Serial parametrizado &quot;%1&quot; não existe ou está indisponível.</source>
        <translation>El lector serial configurado &quot;%1&quot; no existe o no está disponible.</translation>
    </message>
    <message>
        <location filename="../src/devices/MensagensPeriferico.cpp" line="41"/>
        <source>Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de Trabalho!!</source>
        <translation>¡Atención! ¡Balanza no encontrada! ¡Verifique que la balanza esté encendida y conectada a la estación de trabajo!!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="49"/>
        <source>Número Inválido!
<byte value="xd"/>Campo %1 : %2</source>
        <translation>¡Número Inválido!
<byte value="xd"/>Campo %1 : %2</translation>
    </message>
    <message>
        <location filename="../src/lines/U_CodigoPesquisa.cpp" line="45"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/lines/U_CodigoPesquisa.cpp" line="47"/>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <location filename="../src/lines/U_CodigoPesquisa.cpp" line="49"/>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
</context>
<context>
    <name>TBalancaEstacao</name>
    <message>
        <location filename="../src/devices/U_BalancaEstacao.cpp" line="325"/>
        <source>Aguardando pesagem...</source>
        <translation>Esperando el pesaje...</translation>
    </message>
</context>
<context>
    <name>TClienteSocketBalanca</name>
    <message>
        <location filename="../src/devices/ClienteSocketBalanca.cpp" line="33"/>
        <source>Endereço da balança não informado.</source>
        <translation>Dirección de la balanza no informada.</translation>
    </message>
</context>
<context>
    <name>TEstornoEtiqueta</name>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="43"/>
        <source>pela Desossa!</source>
        <translation>por el Deshuesado!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="45"/>
        <source>pelo Miúdos!</source>
        <translation>por Menudencias!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="47"/>
        <source>pelo Embutidos!</source>
        <translation>por Embutidos!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="49"/>
        <source>pelo Industrializados!</source>
        <translation>por Industrializados!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="51"/>
        <source>pelo Tendal!</source>
        <translation>por el Tendal!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="104"/>
        <source>Número de Etiqueta inexistente! [%1]</source>
        <translation>¡Número de Etiqueta inexistente! [%1]</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="123"/>
        <source>Estorno de Etiqueta realizado com sucesso!</source>
        <translation>¡Anulación de Etiqueta realizada con éxito!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="124"/>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="189"/>
        <source>Estorno encaminhado para aprovação!</source>
        <translation>¡Anulación enviada para aprobación!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="135"/>
        <source>Deseja estornar a última pesagem?</source>
        <translation>¿Desea anular el último pesaje?</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="145"/>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="152"/>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="221"/>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="146"/>
        <source>ATENÇÃO: É necessário configurar nos parâmetros da produção o motivo do estorno!</source>
        <translation>ATENCIÓN: ¡Es necesario configurar en los parámetros de producción el motivo de la anulación!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="153"/>
        <source>ATENÇÃO: Não foi encontrada a última etiqueta para esta Estação de Trabalho ou esta O.P! </source>
        <translation>ATENCIÓN: ¡No se encontró la última etiqueta para esta Estación de Trabajo o esta O.P! </translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="164"/>
        <source>Número de Etiqueta inexistente!</source>
        <translation>¡Número de Etiqueta inexistente!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="168"/>
        <source>Operação não permitida! Última etiqueta gerada através da Pré-Etiqueta. Utilize o botão &quot;Estorno&quot; !</source>
        <translation>¡Operación no permitida! Última etiqueta generada a través de la Pre-Etiqueta. ¡Utilice el botón &quot;Anulación&quot;!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="222"/>
        <source>ATENÇÃO: É necessário configurar a permissão de Estorno Produção para o usuário: em Parâmetros Módulo Produção -&gt; Aba Permissões -&gt; Aba Estorno Produção.</source>
        <translation>ATENCIÓN: Es necesario configurar el permiso de Anulación de Producción para el usuario: en Parámetros Módulo Producción -&gt; Pestaña Permisos -&gt; Pestaña Anulación de Producción.</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="232"/>
        <source>A Etiqueta %1 pertence a outra empresa!</source>
        <translation>¡La Etiqueta %1 pertenece a otra empresa!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="238"/>
        <source>Layout (%1) encontra-se Inativo! Alterar o layout do Produto Origem para prosseguir com a cópia! [%2]</source>
        <translation>¡Layout (%1) se encuentra Inactivo! ¡Cambie el layout del Producto Origen para continuar con la copia! [%2]</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="246"/>
        <source>A Etiqueda informada [%1] encontra-se BLOQUEADA! Não é possível efetuar o estorno!</source>
        <translation>¡La Etiqueta informada [%1] se encuentra BLOQUEADA! ¡No es posible efectuar la anulación!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="252"/>
        <source>A Etiqueta %1 não possui área produtora válida e não pode ser estornada!</source>
        <translation>¡La Etiqueta %1 no tiene área productora válida y no puede ser anulada!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="257"/>
        <source>A Etiqueta %1 deverá ser estornada %2</source>
        <translation>La Etiqueta %1 deberá ser anulada %2</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="261"/>
        <source>A Etiqueta %1 já passou pelo Estorno!</source>
        <translation>¡La Etiqueta %1 ya fue anulada!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="265"/>
        <source>O Estorno da Etiqueta %1 já aguarda aprovação!</source>
        <translation>¡La anulación de la Etiqueta %1 ya espera aprobación!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="269"/>
        <source>A Etiqueta %1 já foi Expedida!</source>
        <translation>¡La Etiqueta %1 ya fue Expedida!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="281"/>
        <source>Atenção! Essa etiqueta pertence ao Pallet %1 já finalizado, caso confirme a operação uma nova Etiqueta de Pallet será impressa!</source>
        <translation>¡Atención! Esta etiqueta pertenece al Pallet %1 ya finalizado, si confirma la operación se imprimirá una nueva Etiqueta de Pallet!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="329"/>
        <source>A nova Etiqueta do Pallet %1 não foi impressa!</source>
        <translation>¡La nueva Etiqueta del Pallet %1 no fue impresa!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstorno.cpp" line="359"/>
        <source>Estorno de Etiqueta</source>
        <translation>Anulación de Etiqueta</translation>
    </message>
</context>
<context>
    <name>TF_LinhaProducao</name>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="160"/>
        <source>ordens de produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="161"/>
        <source>paradas de produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="163"/>
        <source>períodos de contingência da integração</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="164"/>
        <source>ordens de compra de gado</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korva::EnvioGRF</name>
    <message>
        <location filename="../src/station/EnvioGRF.cpp" line="40"/>
        <location filename="../src/station/EnvioGRF.cpp" line="57"/>
        <source>Porta inválida! (%1)</source>
        <translation>¡Puerto inválido! (%1)</translation>
    </message>
    <message>
        <location filename="../src/station/EnvioGRF.cpp" line="52"/>
        <source>A porta %1 da impressora não está mapeada nesta estação (inclua-a no grupo [ports] do arquivo %2)</source>
        <translation>El puerto %1 de la impresora no está mapeado en esta estación (inclúyalo en el grupo [ports] del archivo %2)</translation>
    </message>
    <message>
        <location filename="../src/station/EnvioGRF.cpp" line="60"/>
        <source>Acesso Negado</source>
        <translation>Acceso Denegado</translation>
    </message>
    <message>
        <location filename="../src/station/EnvioGRF.cpp" line="64"/>
        <source>A impressora não recebeu o arquivo (%1)</source>
        <translation>La impresora no recibió el archivo (%1)</translation>
    </message>
</context>
<context>
    <name>korva::IndicadorContingencia</name>
    <message>
        <location filename="../src/integration/IndicadorContingencia.cpp" line="50"/>
        <source>Integração em contingência (Offline) desde %1</source>
        <translation>Integración en contingencia (Offline) desde %1</translation>
    </message>
    <message>
        <location filename="../src/integration/IndicadorContingencia.cpp" line="52"/>
        <source>Integração em contingência (Offline)</source>
        <translation>Integración en contingencia (Offline)</translation>
    </message>
</context>
<context>
    <name>korva::Lampada</name>
    <message>
        <location filename="../src/station/Lampada.cpp" line="17"/>
        <source>Ligado</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <location filename="../src/station/Lampada.cpp" line="17"/>
        <source>Desligado</source>
        <translation>Apagado</translation>
    </message>
</context>
<context>
    <name>korva::Module</name>
    <message>
        <location filename="../src/module/Module.cpp" line="100"/>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location filename="../src/module/Module.cpp" line="101"/>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la computadora local.</translation>
    </message>
</context>
<context>
    <name>korva::RastreabilidadePecas</name>
    <message>
        <location filename="../src/station/RastreabilidadePecas.cpp" line="119"/>
        <source>Produzidas</source>
        <translation>Producidas</translation>
    </message>
    <message>
        <location filename="../src/station/RastreabilidadePecas.cpp" line="119"/>
        <source>Produzidas Grupo</source>
        <translation>Producidas Grupo</translation>
    </message>
    <message>
        <location filename="../src/station/RastreabilidadePecas.cpp" line="119"/>
        <source>Peças Totais</source>
        <translation>Piezas Totales</translation>
    </message>
    <message>
        <location filename="../src/station/RastreabilidadePecas.cpp" line="119"/>
        <source>Restante</source>
        <translation>Restante</translation>
    </message>
</context>
<context>
    <name>korva::TCF_Login</name>
    <message>
        <location filename="../src/forms/base/C_Login.cpp" line="63"/>
        <source>Digite o nome e a Senha do Usuário</source>
        <translation>Introduzca el nombre y la contraseña del usuario</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Login.cpp" line="65"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Login.cpp" line="67"/>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
</context>
<context>
    <name>korva::TDatabaseLogin</name>
    <message>
        <location filename="../src/forms/base/C_Login.cpp" line="41"/>
        <location filename="../src/forms/base/C_Login.cpp" line="50"/>
        <source>Usuário ou senha inválidos.</source>
        <translation>Usuario o contraseña inválidos.</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Login.cpp" line="44"/>
        <source>Senhas erradas demais para %1: tente de novo em %2 s.</source>
        <translation>Demasiadas contraseñas incorrectas para %1: intente de nuevo en %2 s.</translation>
    </message>
</context>
<context>
    <name>korva::TF_ControleParadaProducao</name>
    <message>
        <location filename="../src/station/U_ControleParadaProducao.cpp" line="89"/>
        <source>Controle Parada Produção</source>
        <translation>Control Parada Producción</translation>
    </message>
    <message>
        <location filename="../src/station/U_ControleParadaProducao.cpp" line="122"/>
        <source>Estação de Trabalho Parada</source>
        <translation>Estación de Trabajo Parada</translation>
    </message>
    <message>
        <location filename="../src/station/U_ControleParadaProducao.cpp" line="123"/>
        <source>Parado desde</source>
        <translation>Parado desde</translation>
    </message>
    <message>
        <location filename="../src/station/U_ControleParadaProducao.cpp" line="126"/>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <location filename="../src/station/U_ControleParadaProducao.cpp" line="127"/>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <location filename="../src/station/U_ControleParadaProducao.cpp" line="146"/>
        <source>&amp;Voltar</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <location filename="../src/station/U_ControleParadaProducao.cpp" line="146"/>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <location filename="../src/station/U_ControleParadaProducao.cpp" line="147"/>
        <source>&amp;Logoff</source>
        <translation>&amp;Cerrar sesión</translation>
    </message>
    <message>
        <location filename="../src/station/U_ControleParadaProducao.cpp" line="147"/>
        <source>Logoff na aplicação</source>
        <translation>Cerrar sesión en la aplicación</translation>
    </message>
    <message>
        <location filename="../src/station/U_ControleParadaProducao.cpp" line="206"/>
        <source>Linha de Produção</source>
        <translation>Línea de Producción</translation>
    </message>
    <message>
        <location filename="../src/station/U_ControleParadaProducao.cpp" line="207"/>
        <source>Estação de Trabalho</source>
        <translation>Estación de Trabajo</translation>
    </message>
    <message>
        <location filename="../src/station/U_ControleParadaProducao.cpp" line="208"/>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <location filename="../src/station/U_ControleParadaProducao.cpp" line="388"/>
        <source>ATENÇÃO! Não existe Ordem de Produção Ativa.</source>
        <translation>¡ATENCIÓN! No existe Orden de Producción Activa.</translation>
    </message>
    <message>
        <location filename="../src/station/U_ControleParadaProducao.cpp" line="422"/>
        <source>Erro na inserção da Parada!</source>
        <translation>¡Error al insertar la Parada!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ControleParadaProducao.cpp" line="550"/>
        <source>Confirma o Logoff da Aplicação?</source>
        <translation>¿Confirma el cierre de sesión de la Aplicación?</translation>
    </message>
    <message>
        <location filename="../src/station/U_ControleParadaProducao.cpp" line="574"/>
        <source>ATENÇÃO! É obrigatório informar o motivo da parada!</source>
        <translation>¡ATENCIÓN! ¡Es obligatorio informar el motivo de la parada!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ControleParadaProducao.cpp" line="589"/>
        <source>Erro ao gravar o motivo da parada!</source>
        <translation>¡Error al grabar el motivo de la parada!</translation>
    </message>
</context>
<context>
    <name>korva::TF_DetailGrid5</name>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="385"/>
        <source>A gravação falhou e a transação não pôde ser desfeita: %1</source>
        <translation>La grabación falló y la transacción no pudo deshacerse: %1</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="388"/>
        <source>Erro da gravação: %1</source>
        <translation>Error de la grabación: %1</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="75"/>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="92"/>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="75"/>
        <source>Gravar e inserir um registro</source>
        <translation>Guardar e insertar un registro</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="76"/>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="93"/>
        <source>&amp;Grava</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="76"/>
        <source>Gravar e fechar a tela</source>
        <translation>Guardar y cerrar la pantalla</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="77"/>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="94"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="77"/>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="98"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="99"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modificar</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="100"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="319"/>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="402"/>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="320"/>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Datos modificados. ¿Desea guardar el registro?</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_DetailGrid5.cpp" line="402"/>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea eliminar el registro?</translation>
    </message>
</context>
<context>
    <name>korva::TF_DetalheFilho</name>
    <message>
        <location filename="../src/lines/U_DetalheFilho.cpp" line="49"/>
        <location filename="../src/lines/U_DetalheFilho.cpp" line="71"/>
        <source>Confirmação</source>
        <translation type="unfinished">Confirmación</translation>
    </message>
    <message>
        <location filename="../src/lines/U_DetalheFilho.cpp" line="50"/>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation type="unfinished">Datos modificados. ¿Desea guardar el registro?</translation>
    </message>
</context>
<context>
    <name>korva::TF_EntryGrid5</name>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="57"/>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="69"/>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="57"/>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="58"/>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="70"/>
        <source>&amp;Altera</source>
        <translation>&amp;Modificar</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="58"/>
        <source>Altera o registro corrente</source>
        <translation>Modifica el registro actual</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="59"/>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="71"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="59"/>
        <source>Exclui o registro corrente</source>
        <translation>Elimina el registro actual</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="60"/>
        <source>&amp;Localiza</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="60"/>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="61"/>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="63"/>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="72"/>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="63"/>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="64"/>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="73"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="64"/>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime el informe de verificación</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="65"/>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="74"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="65"/>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_EntryGrid5.cpp" line="231"/>
        <source>Listagem </source>
        <translation>Listado </translation>
    </message>
</context>
<context>
    <name>korva::TF_Erro</name>
    <message>
        <location filename="../src/module/U_Erro.cpp" line="65"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../src/module/U_Erro.cpp" line="66"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/module/U_Erro.cpp" line="67"/>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <location filename="../src/module/U_Erro.cpp" line="68"/>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>korva::TF_FiltroGlobal2</name>
    <message>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="86"/>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="95"/>
        <source>E/OU</source>
        <translation>Y/O</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="96"/>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="97"/>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="98"/>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="99"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="100"/>
        <source>Critério de Seleção</source>
        <translation>Criterio de Selección</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="247"/>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="294"/>
        <location filename="../src/forms/base/C_FiltroGlobal2.cpp" line="322"/>
        <source>Erro no Critério de Seleção!</source>
        <translation>¡Error en el Criterio de Selección!</translation>
    </message>
</context>
<context>
    <name>korva::TF_ImpressaoEtiquetaInternaGRF</name>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF.cpp" line="30"/>
        <source>Selecionar Pacotes GRF</source>
        <translation>Seleccionar Paquetes GRF</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF.cpp" line="39"/>
        <source>&amp;Arquivos</source>
        <translation>&amp;Archivos</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF.cpp" line="39"/>
        <source>Envia .GRF para a Impressora</source>
        <translation>Envía .GRF a la Impresora</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF.cpp" line="40"/>
        <source>&amp;Porta</source>
        <translation>&amp;Puerto</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF.cpp" line="40"/>
        <source>Porta Impressora</source>
        <translation>Puerto Impresora</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF.cpp" line="47"/>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF.cpp" line="67"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF.cpp" line="47"/>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF.cpp" line="67"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF.cpp" line="57"/>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF.cpp" line="58"/>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF.cpp" line="59"/>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF.cpp" line="62"/>
        <source>Pacotes</source>
        <translation>Paquetes</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF.cpp" line="71"/>
        <source>Layouts Utilizados</source>
        <translation>Layouts Utilizados</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF.cpp" line="141"/>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>¡El puerto de impresión no fue seleccionado!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF.cpp" line="159"/>
        <source>É Necessário selecionar ao menos um pacote com arquivo!</source>
        <translation>¡Es necesario seleccionar al menos un paquete con archivo!</translation>
    </message>
</context>
<context>
    <name>korva::TF_ImpressaoEtiquetaInternaGRF_Enviar</name>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="26"/>
        <source>Selecionar Arquivos</source>
        <translation>Seleccionar Archivos</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="29"/>
        <source>&amp;Enviar</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="30"/>
        <source>Envia .GRF para a Impressora</source>
        <translation>Envía .GRF a la Impresora</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="33"/>
        <source>Arquivo GRF</source>
        <translation>Archivo GRF</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="33"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="33"/>
        <source>Pacote</source>
        <translation>Paquete</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="33"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="54"/>
        <source>É Necessário selecionar ao menos um arquivo!</source>
        <translation>¡Es necesario seleccionar al menos un archivo!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="69"/>
        <source>SUCESSO: Arquivo %1 OK!</source>
        <translation>ÉXITO: ¡Archivo %1 OK!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="71"/>
        <source>Enviado com sucesso!</source>
        <translation>¡Enviado con éxito!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="74"/>
        <source>FALHA: %1. Arquivo %2</source>
        <translation>FALLO: %1. Archivo %2</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="75"/>
        <source>Falhou</source>
        <translation>Falló</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="83"/>
        <source>Procedimento de Envio concluído com falhas, verifique e tente novamente!</source>
        <translation>¡Procedimiento de Envío concluido con fallos, verifique e intente nuevamente!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="85"/>
        <source>Procedimento de Envio concluído!</source>
        <translation>¡Procedimiento de Envío concluido!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="90"/>
        <source>Porta inválida! (%1)</source>
        <translation>¡Puerto inválido! (%1)</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaInternaGRF_Enviar.cpp" line="100"/>
        <source>Arquivo vazio</source>
        <translation>Archivo vacío</translation>
    </message>
</context>
<context>
    <name>korva::TF_ImpressaoEtiquetaQuantidade</name>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaQuantidade.cpp" line="31"/>
        <source>Informe a Quantidade de Etiquetas.....</source>
        <translation>Informe la Cantidad de Etiquetas.....</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaQuantidade.cpp" line="34"/>
        <source>&amp;Imprimir</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaQuantidade.cpp" line="37"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaQuantidade.cpp" line="40"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaQuantidade.cpp" line="58"/>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaQuantidade.cpp" line="113"/>
        <source>A quantidade máxima de etiquetas múltiplas não pode exceder o valor de %1!<byte value="xd"/>Este parâmetro está definido na guia Etiquetas.</source>
        <translation>¡La cantidad máxima de etiquetas múltiples no puede exceder el valor de %1!<byte value="xd"/>Este parámetro está definido en la pestaña Etiquetas.</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaQuantidade.cpp" line="124"/>
        <source>Processo em andamento !!!<byte value="xd"/><byte value="xd"/>Aguarde o encerramento</source>
        <translation>¡¡¡Proceso en curso !!!<byte value="xd"/><byte value="xd"/>Espere a que termine</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaQuantidade.cpp" line="128"/>
        <source>Informe a quantidade de Etiquetas!</source>
        <translation>¡Informe la cantidad de Etiquetas!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaQuantidade.cpp" line="131"/>
        <source>Processando Impressão de Etiquetas...</source>
        <translation>Procesando la Impresión de Etiquetas...</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaQuantidade.cpp" line="143"/>
        <source>Processo Cancelado</source>
        <translation>Proceso Cancelado</translation>
    </message>
</context>
<context>
    <name>korva::TF_ImpressaoEtiquetaSaldoProducao</name>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaSaldoProducao.cpp" line="62"/>
        <source>Saldo Produção</source>
        <translation>Saldo Producción</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaSaldoProducao.cpp" line="67"/>
        <source>O.P.</source>
        <translation>O.P.</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaSaldoProducao.cpp" line="67"/>
        <source>Contrato</source>
        <translation>Contrato</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaSaldoProducao.cpp" line="67"/>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaSaldoProducao.cpp" line="67"/>
        <source>A Produzir</source>
        <translation>A Producir</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaSaldoProducao.cpp" line="67"/>
        <source>Produzido</source>
        <translation>Producido</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetaSaldoProducao.cpp" line="67"/>
        <source>Falta Produzir</source>
        <translation>Falta Producir</translation>
    </message>
</context>
<context>
    <name>korva::TF_ImpressaoEtiquetas</name>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetas.cpp" line="43"/>
        <source>Saída da Produção</source>
        <translation>Salida de la Producción</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetas.cpp" line="160"/>
        <source>Pesagem</source>
        <translation>Pesaje</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetas.cpp" line="160"/>
        <source>Realizada</source>
        <translation>Realizado</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasConfirmacao.cpp" line="162"/>
        <source>É necessário informar as etiquetas Internas &lt;F3&gt; </source>
        <translation>Es necesario informar las etiquetas Internas &lt;F3&gt; </translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasConfirmacao.cpp" line="170"/>
        <source>É necessário confirmar os Lotes &lt;F3&gt; </source>
        <translation>Es necesario confirmar los Lotes &lt;F3&gt; </translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasConfirmacao.cpp" line="182"/>
        <source>Item já concluído!</source>
        <translation>¡Ítem ya concluido!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasConfirmacao.cpp" line="187"/>
        <source>Ordem de Produção inválida!
Verifique se a OP existe e foi iniciada pelo controle de Produção</source>
        <translation>¡Orden de Producción inválida!
Verifique que la OP exista y haya sido iniciada por el control de Producción</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasConfirmacao.cpp" line="203"/>
        <source>Peso Líquido inválido!
Verifique o peso para não ser negativo</source>
        <translation>¡Peso Neto inválido!
Verifique que el peso no sea negativo</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasConfirmacao.cpp" line="209"/>
        <source>Peso inválido!
Peso 0(zerado)!</source>
        <translation>¡Peso inválido!
Peso 0 (cero)!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasConfirmacao.cpp" line="213"/>
        <source>É Necessário ler a Pré-Etiqueta!</source>
        <translation>¡Es Necesario leer la Pre-Etiqueta!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasConfirmacao.cpp" line="280"/>
        <source>É necessário parametrizar &quot;Dias Limite de Produção&quot; no cadastro de parâmetro de produção, aba Pesagem Desossa</source>
        <translation>Es necesario configurar &quot;Días Límite de Producción&quot; en el registro de parámetros de producción, pestaña Pesaje Deshuese</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasConfirmacao.cpp" line="295"/>
        <source>Data de Impressão não permitida! 
São válidas apenas datas entre %1 e %2 conforme limite de %3 dias configurado nos parametros de produção, aba Pesagem Desossa!</source>
        <translation>¡Fecha de Impresión no permitida! 
Solo son válidas fechas entre %1 y %2 según el límite de %3 días configurado en los parámetros de producción, pestaña Pesaje Deshuese!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasConfirmacao.cpp" line="312"/>
        <source>Peso Líquido Inválido
Deve estar entre %1 Kg e %2 Kg !</source>
        <translation>Peso Neto Inválido
¡Debe estar entre %1 Kg y %2 Kg !</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasConfirmacao.cpp" line="366"/>
        <location filename="../src/station/U_ImpressaoEtiquetasProduto.cpp" line="652"/>
        <source>Aguardando pesagem...</source>
        <translation>Esperando el pesaje...</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasConfirmacao.cpp" line="494"/>
        <source>Layout (%1) encontra-se Inativo! Alterar o layout no Produto Origem para prosseguir com a copia!</source>
        <translation>¡El Layout (%1) está Inactivo! ¡Cambie el layout en el Producto Origen para continuar con la copia!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstado.cpp" line="84"/>
        <source>Desossa</source>
        <translation>Deshuese</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstado.cpp" line="85"/>
        <source>Embutidos</source>
        <translation>Embutidos</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstado.cpp" line="86"/>
        <source>Miúdos</source>
        <translation>Menudencias</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstado.cpp" line="87"/>
        <source>Industrializados</source>
        <translation>Industrializados</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstado.cpp" line="88"/>
        <source>Tendal</source>
        <translation>Riel de Canales</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstado.cpp" line="96"/>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="388"/>
        <source>&lt;F1&gt; Pr&amp;odução</source>
        <translation>&lt;F1&gt; Pr&amp;oducción</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasEstado.cpp" line="98"/>
        <source>F1-Embutidos</source>
        <translation>F1-Embutidos</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLote.cpp" line="72"/>
        <source>Lote não cadastrado nos lotes de produção para este tipo de operação ou usuário sem permissão para o mesmo!</source>
        <translation>¡Lote no registrado en los lotes de producción para este tipo de operación o usuario sin permiso para el mismo!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLote.cpp" line="95"/>
        <source>Lote inválido!</source>
        <translation>¡Lote inválido!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLote.cpp" line="113"/>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="395"/>
        <source>&lt;Alt+F9&gt;&amp;Lote</source>
        <translation>&lt;Alt+F9&gt;&amp;Lote</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLote.cpp" line="149"/>
        <source>O Lote não pode ser definitivo porque ainda não foi localizada a Ordem de Produção!</source>
        <translation>¡El Lote no puede ser definitivo porque aún no se encontró la Orden de Producción!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLote.cpp" line="158"/>
        <source>Lote inexistente ou não permitido para o usuário! Verifique se está cadastrado nos lotes de produção ou se o usuário possui permissão para o mesmo!</source>
        <translation>¡Lote inexistente o no permitido para el usuario! ¡Verifique que esté registrado en los lotes de producción o que el usuario tenga permiso para el mismo!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLote.cpp" line="171"/>
        <source>&lt;Alt+F9&gt;&amp;Voltar Lote</source>
        <translation>&lt;Alt+F9&gt;&amp;Volver Lote</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLote.cpp" line="186"/>
        <source>O usuário &quot;%1&quot; não possui permissão para alterar o lote!</source>
        <translation>¡El usuario &quot;%1&quot; no tiene permiso para cambiar el lote!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLoteAbate.cpp" line="40"/>
        <source>Lote Abate</source>
        <translation>Lote Faena</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLoteAbate.cpp" line="40"/>
        <source>Peças</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLoteAbate.cpp" line="133"/>
        <source>Lote de Abate %1 não informado na Matéria-Prima da OP!</source>
        <translation>¡Lote de Faena %1 no informado en la Materia Prima de la OP!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLoteAbate.cpp" line="139"/>
        <source>É necessário Informar a Quantidade de Peças!</source>
        <translation>¡Es necesario Informar la Cantidad de Piezas!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLoteAbate.cpp" line="207"/>
        <source>É necessário Informar Lote Abate e a Quantidade de Peças!</source>
        <translation>¡Es necesario Informar el Lote de Faena y la Cantidad de Piezas!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasOrdem.cpp" line="154"/>
        <source>A Ordem de Produção escolhida como padrão (%1) está Inativa! </source>
        <translation>¡La Orden de Producción elegida por defecto (%1) está Inactiva! </translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasOrdem.cpp" line="169"/>
        <source>Não existe Ordem de Produção ativa para o Produto %1!</source>
        <translation>¡No existe Orden de Producción activa para el Producto %1!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasOrdem.cpp" line="216"/>
        <source>Produto encerrado e não existente em outra Ordem de Produção!</source>
        <translation>¡Producto concluido y no existente en otra Orden de Producción!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasOrdem.cpp" line="301"/>
        <source>Não existe Layout Pallet Homogêneo configurado nos parametros de produção ou o mesmo encontra-se Inativo!</source>
        <translation>¡No existe Layout de Pallet Homogéneo configurado en los parámetros de producción o el mismo está Inactivo!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasParametros.cpp" line="95"/>
        <source>É necessário configurar a especie de movimentação da produção nos Parâmetros de Produção!</source>
        <translation>¡Es necesario configurar la especie de movimiento de la producción en los Parámetros de Producción!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasParametros.cpp" line="112"/>
        <source>ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique.</source>
        <translation>¡ATENCIÓN! No existen balanzas configuradas. Por favor verifique.</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasParametros.cpp" line="155"/>
        <source>É necessário preencher o Código de Fábrica no Cadastro de Linhas de Produção!</source>
        <translation>¡Es necesario completar el Código de Fábrica en el Registro de Líneas de Producción!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasParametros.cpp" line="171"/>
        <location filename="../src/station/U_ImpressaoEtiquetasProcesso.cpp" line="135"/>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="369"/>
        <source>Minha Estação</source>
        <translation>Mi Estación</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasParametros.cpp" line="171"/>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="369"/>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProcesso.cpp" line="79"/>
        <location filename="../src/station/U_ImpressaoEtiquetasProcesso.cpp" line="88"/>
        <location filename="../src/station/U_ImpressaoEtiquetasProduto.cpp" line="324"/>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="375"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProcesso.cpp" line="79"/>
        <source>Código Produto</source>
        <translation>Código Producto</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProcesso.cpp" line="79"/>
        <source>Mais Produzido</source>
        <translation>Más Producido</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProcesso.cpp" line="80"/>
        <source>Classificar por</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProcesso.cpp" line="88"/>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="346"/>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="375"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProcesso.cpp" line="88"/>
        <source>Produzido</source>
        <translation>Producido</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProduto.cpp" line="263"/>
        <source>Etiqueta pertence ao produto (%1), diferente do produto da produção!</source>
        <translation>¡La etiqueta pertenece al producto (%1), distinto del producto de la producción!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasPerifericos.cpp" line="166"/>
        <source>Produto não localizado. Verifique o código GTIN-13 informado.</source>
        <translation>Producto no encontrado. Verifique el código GTIN-13 informado.</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProduto.cpp" line="324"/>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProduto.cpp" line="325"/>
        <source>Código de Barra</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProduto.cpp" line="325"/>
        <location filename="../src/station/U_ImpressaoEtiquetasProduto.cpp" line="344"/>
        <source>Prioridade Produção</source>
        <translation>Prioridad Producción</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProduto.cpp" line="339"/>
        <source>Produto informado pelo processo de Pré-Etiqueta</source>
        <translation>Producto informado por el proceso de Pre-Etiqueta</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProduto.cpp" line="456"/>
        <source>Essa operação cancela todas as etiqueta lidas, deseja continuar?</source>
        <translation>Esta operación cancela todas las etiquetas leídas, ¿desea continuar?</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProduto.cpp" line="470"/>
        <source>Código de Barras de Porcionados inválido!</source>
        <translation>¡Código de Barras de Porcionados inválido!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProduto.cpp" line="483"/>
        <source>Não existe OP ativa ou usuário não tem permissão no turno da linha de produção ! Por Favor verifique!</source>
        <translation>¡No existe OP activa o el usuario no tiene permiso en el turno de la línea de producción ! ¡Por Favor verifique!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProduto.cpp" line="535"/>
        <source>É necessário configurar o código EAN no Cadastro de Produto!</source>
        <translation>¡Es necesario configurar el código EAN en el Registro de Producto!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProduto.cpp" line="540"/>
        <source>O Produto informado está bloqueado. Verifique!</source>
        <translation>El Producto informado está bloqueado. ¡Verifique!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProduto.cpp" line="554"/>
        <source>Este terminal está configurado para não usar porta serial. É necessário informar um produto que permita peso padrão!!!</source>
        <translation>Esta terminal está configurada para no usar puerto serial. ¡¡¡Es necesario informar un producto que permita peso estándar!!!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProduto.cpp" line="567"/>
        <source>Este produto não possui embalagem! Favor rever o cadastro!</source>
        <translation>¡Este producto no tiene embalaje! ¡Por favor revise el registro!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProduto.cpp" line="582"/>
        <source>Este Produto não pertence à Linha de Produto Carne com Osso!</source>
        <translation>¡Este Producto no pertenece a la Línea de Producto Carne con Hueso!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProduto.cpp" line="616"/>
        <source>Produto Inexistente nesta Ordem de Produção! Deseja substituí-la?</source>
        <translation>¡Producto Inexistente en esta Orden de Producción! ¿Desea sustituirla?</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasProduto.cpp" line="640"/>
        <source>Parametro Lote Inválido!
Verifique se a Descrição esta informada no Lote: %1</source>
        <translation>¡Parámetro de Lote Inválido!
Verifique que la Descripción esté informada en el Lote: %1</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTaras.cpp" line="130"/>
        <source>O valor da tara não pode ser menor que zero! Verifique no cadastro do produto os pesos das embalagens e taras cadastradas!</source>
        <translation>¡El valor de la tara no puede ser menor que cero! ¡Verifique en el registro del producto los pesos de los embalajes y taras registrados!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTaras.cpp" line="390"/>
        <source>Operação não permitida!
Informe o produto que será produzido.</source>
        <translation>¡Operación no permitida!
Informe el producto que será producido.</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTaras.cpp" line="415"/>
        <source>A quantidade de peças informada está fora do intervalo configurado em Programação de Produção - Detalhes Programação de Produção - Aba - Produtos a Produzir (%1 a %2) !</source>
        <translation>¡La cantidad de piezas informada está fuera del intervalo configurado en Programación de Producción - Detalles Programación de Producción - Pestaña - Productos a Producir (%1 a %2) !</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTaras.cpp" line="541"/>
        <source> Data Não Pode Ser Maior Que A Atual !</source>
        <translation> ¡La Fecha No Puede Ser Posterior a la Actual !</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="120"/>
        <source>Saldo &amp;Produção</source>
        <translation>Saldo &amp;Producción</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="121"/>
        <source>Etiqueta Palle&amp;t</source>
        <translation>Etiqueta Palle&amp;t</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="122"/>
        <source>&amp;Carregar GRF</source>
        <translation>&amp;Cargar GRF</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="123"/>
        <source>&lt;F9&gt; &amp;Ler Pré-Etiqueta</source>
        <translation>&lt;F9&gt; &amp;Leer Pre-Etiqueta</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="124"/>
        <source>Saldo da ordem de produção do produto</source>
        <translation>Saldo de la orden de producción del producto</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="143"/>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="153"/>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="161"/>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="316"/>
        <source>Balança</source>
        <translation>Balanza</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="165"/>
        <source>Balança conectada</source>
        <translation>Balanza conectada</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="167"/>
        <source>O&amp;rdem</source>
        <translation>O&amp;rden</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="177"/>
        <source>Etiqueta O.P(F7)</source>
        <translation>Etiqueta O.P(F7)</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="203"/>
        <source>Lote:</source>
        <translation>Lote:</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="206"/>
        <source>Usuário:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="215"/>
        <source>Produto (F2)</source>
        <translation>Producto (F2)</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="222"/>
        <source>Pesquisa de produtos (F3)</source>
        <translation>Búsqueda de productos (F3)</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="231"/>
        <source>Peças (F3)</source>
        <translation>Piezas (F3)</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="236"/>
        <source>&amp;Data Impressão</source>
        <translation>&amp;Fecha Impresión</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="237"/>
        <source>&amp;Fixar</source>
        <translation>F&amp;ijar</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="239"/>
        <source>Rastreabilidade Peças</source>
        <translation>Trazabilidad Piezas</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="257"/>
        <source>Taras</source>
        <translation>Taras</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="271"/>
        <source>Embalagem</source>
        <translation>Embalaje</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="271"/>
        <source>Plástico</source>
        <translation>Plástico</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="272"/>
        <source>Recipiente</source>
        <translation>Recipiente</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="272"/>
        <source>Varas</source>
        <translation>Varas</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="273"/>
        <source>Individual</source>
        <translation>Individual</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="273"/>
        <source>Coletiva</source>
        <translation>Colectiva</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="274"/>
        <source>Carretilha</source>
        <translation>Carretilla</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="274"/>
        <source>Gancheira</source>
        <translation>Gancho</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="289"/>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="290"/>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="291"/>
        <source>Peso Líquido</source>
        <translation>Peso Neto</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="309"/>
        <source>Peso Padrão</source>
        <translation>Peso Estándar</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="312"/>
        <source>&amp;Peso Padrão Variável</source>
        <translation>&amp;Peso Estándar Variable</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="313"/>
        <source>&amp;Pesagem Automática</source>
        <translation>Pesaje &amp;Automático</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="314"/>
        <source>&amp;Múltiplas Etiquetas</source>
        <translation>&amp;Múltiples Etiquetas</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="318"/>
        <source>Liga e desliga a leitura da balança</source>
        <translation>Enciende y apaga la lectura de la balanza</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="321"/>
        <source>Pesagem pronta para confirmar</source>
        <translation>Pesaje listo para confirmar</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="322"/>
        <source>&lt;F5&gt; Confirma Impressão da Etiqueta</source>
        <translation>&lt;F5&gt; Confirma Impresión de la Etiqueta</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="339"/>
        <source>Lote Abate (F3)</source>
        <translation>Lote Faena (F3)</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="341"/>
        <source>Confirma (F5)</source>
        <translation>Confirma (F5)</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="346"/>
        <source>Hora</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="346"/>
        <source>Caixa</source>
        <translation>Caja</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="346"/>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="357"/>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="359"/>
        <source>&lt;F4&gt; Fechar Pallet</source>
        <translation>&lt;F4&gt; Cerrar Pallet</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="360"/>
        <source>&lt;F6&gt; Reabrir Pallet</source>
        <translation>&lt;F6&gt; Reabrir Pallet</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="365"/>
        <source>Produtos do Processo</source>
        <translation>Productos del Proceso</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="370"/>
        <source>Itens a Produzir</source>
        <translation>Ítems a Producir</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="375"/>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="389"/>
        <source>&lt;F2&gt; Produto</source>
        <translation>&lt;F2&gt; Producto</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="390"/>
        <source>&lt;F8&gt; Última Etq</source>
        <translation>&lt;F8&gt; Última Etq</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="391"/>
        <source>&lt;F10&gt;2ª &amp;Via</source>
        <translation>&lt;F10&gt;2ª &amp;Vía</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="392"/>
        <source>&lt;F11&gt;&amp;Estorno</source>
        <translation>&lt;F11&gt;&amp;Reversión</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="393"/>
        <source>&lt;Alt+F11&gt;&amp;Est. Última</source>
        <translation>&lt;Alt+F11&gt;Rev. Ú&amp;ltima</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="394"/>
        <source>&lt;Alt+F6&gt;Tara</source>
        <translation>&lt;Alt+F6&gt;Tara</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="399"/>
        <source>&lt;F12&gt; Parar</source>
        <translation>&lt;F12&gt; Parar</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasTela.cpp" line="421"/>
        <source>Últimas Caixas</source>
        <translation>Últimas Cajas</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasPerifericos.cpp" line="86"/>
        <source>Balança sem comunicação. Reconectando...</source>
        <translation>Balanza sin comunicación. Reconectando...</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasPerifericos.cpp" line="88"/>
        <source>Balança reconectada.</source>
        <translation>Balanza reconectada.</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLeitores.cpp" line="520"/>
        <source>Erro na Rotina de Pesagem Genérica. Erro:</source>
        <translation>Error en la Rutina de Pesaje Genérico. Error:</translation>
    </message>
</context>
<context>
    <name>korva::TF_ImpressaoEtiquetasAlteraLote</name>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasAlteraLote.cpp" line="40"/>
        <source>Informe o Lote</source>
        <translation>Informe el Lote</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasAlteraLote.cpp" line="51"/>
        <source>Pesquisa de lotes (F3)</source>
        <translation>Búsqueda de lotes (F3)</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasAlteraLote.cpp" line="54"/>
        <source>Alterar Definitivo</source>
        <translation>Cambiar Definitivo</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasAlteraLote.cpp" line="56"/>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasAlteraLote.cpp" line="98"/>
        <source>Lote inválido ou não permitido para o usuário!</source>
        <translation>¡Lote inválido o no permitido para el usuario!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasAlteraLote.cpp" line="129"/>
        <source>Número do Lote</source>
        <translation>Número del Lote</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasAlteraLote.cpp" line="129"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>korva::TF_ImpressaoEtiquetasDetalhe</name>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="91"/>
        <source>Informe o Número da Etiqueta....</source>
        <translation>Informe el Número de la Etiqueta....</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="106"/>
        <source>&lt;F5&gt; &amp;OK</source>
        <translation>&lt;F5&gt; &amp;OK</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="107"/>
        <source>&lt;F4&gt; &amp;Cancela</source>
        <translation>&lt;F4&gt; &amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="122"/>
        <source>Leitor</source>
        <translation>Lector</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="124"/>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="128"/>
        <source>Leitor conectado</source>
        <translation>Lector conectado</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="131"/>
        <source>&lt;F8&gt; Configurar</source>
        <translation>&lt;F8&gt; Configurar</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="134"/>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="139"/>
        <source>Pré-Etiqueta</source>
        <translation>Pre-Etiqueta</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="142"/>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="215"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="145"/>
        <source>Pesquisa Produto (F3)</source>
        <translation>Buscar Producto (F3)</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="150"/>
        <source>Detalhes da Etiqueta</source>
        <translation>Detalles de la Etiqueta</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="169"/>
        <source>Motivo Estorno</source>
        <translation>Motivo de Anulación</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="173"/>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="179"/>
        <source>Pesquisa Motivo (F3)</source>
        <translation>Buscar Motivo (F3)</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="175"/>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="185"/>
        <source>Entrada</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="217"/>
        <source>Número de Série</source>
        <translation>Número de Serie</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="219"/>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="221"/>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="223"/>
        <source>Data de Produção</source>
        <translation>Fecha de Producción</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="225"/>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="227"/>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="229"/>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="231"/>
        <source>Peso Líquido</source>
        <translation>Peso Neto</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="233"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="235"/>
        <source>Segundas Vias</source>
        <translation>Segundas Vías</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="239"/>
        <source>ID Pré-Etiqueta</source>
        <translation>ID Pre-Etiqueta</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="560"/>
        <source>Pré-etiqueta não possui produção relacionada.!</source>
        <translation>¡La pre-etiqueta no tiene producción relacionada!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="561"/>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="575"/>
        <source>Número de Etiqueta inexistente ou já expedida!</source>
        <translation>¡Número de Etiqueta inexistente o ya expedida!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="562"/>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="576"/>
        <source>Caso a etiqueta for expedida, utilize a reimpressão.</source>
        <translation>Si la etiqueta fue expedida, utilice la reimpresión.</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="608"/>
        <source>Número de Etiqueta inexistente !</source>
        <translation>¡Número de Etiqueta inexistente!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="627"/>
        <source>Produto inválido ou com caixas já expedidas!</source>
        <translation>¡Producto inválido o con cajas ya expedidas!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="628"/>
        <source>Caso as caixas forem expedidas, utilize a reimpressão.</source>
        <translation>Si las cajas fueron expedidas, utilice la reimpresión.</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="644"/>
        <source>A Etiqueta %1 pertence a outra empresa!</source>
        <translation>¡La Etiqueta %1 pertenece a otra empresa!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="646"/>
        <source>A Etiqueta %1 já passou pelo Estorno!</source>
        <translation>¡La Etiqueta %1 ya fue anulada!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="649"/>
        <source>O Estorno da Etiqueta %1 já aguarda aprovação!</source>
        <translation>¡La anulación de la Etiqueta %1 ya espera aprobación!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="656"/>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="657"/>
        <source>ATENÇÃO: Não foi possível estornar a útlima etiqueta produzida.</source>
        <translation>ATENCIÓN: No fue posible anular la última etiqueta producida.</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="658"/>
        <source>A mesma ultrapassou o limite de %1 segundos parametrizados. Data Produção Etiqueta: %2!</source>
        <translation>¡La misma superó el límite de %1 segundos configurados. Fecha de Producción de la Etiqueta: %2!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="668"/>
        <source>A Ordem de Produção %1 já foi encerrada.</source>
        <translation>La Orden de Producción %1 ya fue cerrada.</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="688"/>
        <source>Ativa</source>
        <translation>Activa</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="691"/>
        <source>Estornada</source>
        <translation>Anulada</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="694"/>
        <source>Estorno aguardando aprovação</source>
        <translation>Anulación esperando aprobación</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="697"/>
        <source>Cancelada</source>
        <translation>Cancelada</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="737"/>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="751"/>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="737"/>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="751"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="777"/>
        <source>Etiqueta está Cancelada!</source>
        <translation>¡La Etiqueta está Cancelada!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="781"/>
        <source>É necessário informar o motivo do Estorno!</source>
        <translation>¡Es necesario informar el motivo de la Anulación!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="789"/>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="803"/>
        <source>O Motivo de Estorno informado(%1) não foi encontrado!</source>
        <translation>¡El Motivo de Anulación informado(%1) no fue encontrado!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasDetalhe.cpp" line="796"/>
        <source>É necessário informar o motivo!</source>
        <translation>¡Es necesario informar el motivo!</translation>
    </message>
</context>
<context>
    <name>korva::TF_ImpressaoEtiquetasLogin</name>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLogin.cpp" line="112"/>
        <source>Login</source>
        <translation>Inicio de Sesión</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLogin.cpp" line="123"/>
        <source>Loga o usuário</source>
        <translation>Inicia la sesión del usuario</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLogin.cpp" line="124"/>
        <source>Fecha a tela</source>
        <translation>Cierra la pantalla</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLogin.cpp" line="141"/>
        <source>Linha de Produção</source>
        <translation>Línea de Producción</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLogin.cpp" line="148"/>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLogin.cpp" line="155"/>
        <source>Porta Impressora</source>
        <translation>Puerto Impresora</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLogin.cpp" line="325"/>
        <source>Não é possível iniciar a pesagem! 
Não existe Ordem de Produção ativa  para a linha %1 - %2 !</source>
        <translation>¡No es posible iniciar el pesaje! 
No existe Orden de Producción activa  para la línea %1 - %2 !</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLogin.cpp" line="350"/>
        <source>Nenhhum &quot;Local de Produção&quot; cadastrado para o usuário %1.
 Informe o Local de Produção nos Parâmetros para continuar !</source>
        <translation>Ningún &quot;Local de Producción&quot; registrado para el usuario %1.
 ¡Informe el Local de Producción en los Parámetros para continuar !</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLogin.cpp" line="365"/>
        <source>Senha e usuário não combinam !</source>
        <translation>¡Contraseña y usuario no coinciden !</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasLogin.cpp" line="380"/>
        <source>O Usuário sem permissão para esta operação ! </source>
        <translation>¡Usuario sin permiso para esta operación ! </translation>
    </message>
</context>
<context>
    <name>korva::TF_ImpressaoEtiquetasMensagem</name>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasMensagem.cpp" line="38"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasMensagem.cpp" line="40"/>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <location filename="../src/station/U_ImpressaoEtiquetasMensagem.cpp" line="42"/>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>korva::TF_LinhaProducao</name>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="238"/>
        <source>Linha de Produção</source>
        <translation>Línea de Producción</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="276"/>
        <source>Ativos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="276"/>
        <source>Inativos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="288"/>
        <source>Empresa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="289"/>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="290"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="328"/>
        <source>A linha de produção não pode ser excluída, pois possui: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="338"/>
        <source>A linha de produção não pode ser excluída, pois outros registros do sistema a utilizam.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="354"/>
        <source>É Necessário informar a Empresa!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="358"/>
        <source>Empresa não cadastrada ou não permitida para o usuário.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="372"/>
        <source>Endereço Almoxarifado não cadastrado ou não pertence ao Almoxarifado informado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="375"/>
        <source>É Necessário informar o Código Fábrica!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="377"/>
        <source>É Necessário informar os Dias de duração da Produção!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="379"/>
        <source>É Necessário informar o Limite Dias Futuro para Data Etiqueta!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="381"/>
        <source>É Necessário informar o Limite Dias Reabertura Produção!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="384"/>
        <source>Atenção! Não é possível desmarcar opção para informar a quantidade de peças na pesagem da produção quando Controle de Lote Abate na OP estiver ativado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="389"/>
        <source>É necessário Informar o Tipo de Movimentação de Entrada do Estoque, (Retorno de Materiais)! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="398"/>
        <source>Atenção! Caso Marcado o campo &quot;Permite Localizar O.P na Saída da Produção com Código de Barras&quot;, é Obrigatório informar o Layout de Etiqueta!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="406"/>
        <source>O parâmetro Gerar Matéria-Prima, conforme Ficha Técnica dos Produtos a Produzir está marcado, portanto é obrigatório informar o Número do Lote. Por favor verifique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="416"/>
        <source>ATENÇÃO! Lote não localizado. Por favor verfique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="419"/>
        <source>O parâmetro Gerar Matéria-Prima, conforme Ficha Técnica dos Produtos a Produzir está marcado, portanto é obrigatório informar a Procedência. Por favor verifique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="425"/>
        <source>ATENÇÃO! Procedencia não localizada. Por favor verfique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="431"/>
        <source>ATENÇÃO! Informe a Data Início da Produção Conjunta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducao.cpp" line="438"/>
        <source>ATENÇÃO! Esta Linha de Produção já possui O.P com produção conjunta.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korva::TF_LinhaProducaoDetalhe</name>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="86"/>
        <source>Detalhes Linha de Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="182"/>
        <source>Pesquisa (F3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="253"/>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="255"/>
        <source>Empresa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="257"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="654"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="656"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="658"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="259"/>
        <source>Objeto de Custo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="262"/>
        <source>Tipo Processo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="263"/>
        <source>Desossa</source>
        <translation>Deshuese</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="263"/>
        <source>Abate/Miúdos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="263"/>
        <source>Tendal</source>
        <translation>Riel de Canales</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="263"/>
        <source>Industrializado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="264"/>
        <source>Beneficiamento Externo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="268"/>
        <source>Ativa</source>
        <translation type="unfinished">Activa</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="273"/>
        <source>Tipo Abate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="274"/>
        <source>Bovinos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="274"/>
        <source>Suínos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="276"/>
        <source>Utiliza Plano de Armazenagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="288"/>
        <source>Geral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="295"/>
        <source>Almoxarifado Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="300"/>
        <source>Endereço Almoxarifado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="303"/>
        <source>S.I.F.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="304"/>
        <source>Dias de duração da Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="306"/>
        <source>Limite Dias Reabertura Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="309"/>
        <source>Local de Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="311"/>
        <source>Código Fábrica (uso código barras)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="312"/>
        <source>Limite Dias Futuro para Data Etiqueta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="315"/>
        <source>Data Encerramento Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="317"/>
        <source>Igual Data Última Movimentação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="317"/>
        <source>Maior ou Igual Data Última Movimentação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="321"/>
        <source>Identif. Produto (Saída Produção)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="322"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="391"/>
        <source>Manual</source>
        <translation type="unfinished">Manual</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="322"/>
        <source>Código de Barras EAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="325"/>
        <source>Executa Operação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="327"/>
        <source>Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="328"/>
        <source>Reprocessamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="329"/>
        <source>Reclassificação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="337"/>
        <source>Desativar Controle de Peças Produzidas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="338"/>
        <source>Permite Selecionar OP na Saída da Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="339"/>
        <source>Data de Produção Igual a Data de Programação da O.P.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="340"/>
        <source>Informar quantidade de peças na Pesagem Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="341"/>
        <source>Possui Etapas de Fabricação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="342"/>
        <source>Utiliza Turno de Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="343"/>
        <source>Permite manipular Data Impressão na Saída da Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="344"/>
        <source>Ativar o controle de quantidade de etiquetas internas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="345"/>
        <source>Permite informar dias de validade nos itens a produzir na Ordem de Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="347"/>
        <source>Informar Lote Abate no Lançamento de Condenações</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="348"/>
        <source>Obrigatório Recebimento da Produção - Checagem de caixas produzidas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="350"/>
        <source>Utiliza Mix Corte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="351"/>
        <source>Permite Alterar &quot;Modificar Tara&quot; nos Itens a Produduzir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="352"/>
        <source>Permite Localizar O.P na Saída da Produção com Código de Barras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="358"/>
        <source>LayOut Etiqueta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="366"/>
        <source>Matéria-Prima/Insumos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="376"/>
        <source>Utiliza Retorno de Matéria-Prima ao Estoque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="380"/>
        <source>Tipo de Movimento Entrada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="390"/>
        <source>Forma Entrada Padrão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="391"/>
        <source>Balança</source>
        <translation>Balanza</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="391"/>
        <source>Leitor</source>
        <translation type="unfinished">Lector</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="391"/>
        <source>Leitor e Balança</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="396"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="635"/>
        <source>Insumos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="400"/>
        <source>Tipo Movimentação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="404"/>
        <source>Conta Contabil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="408"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="494"/>
        <source>Almoxarifado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="411"/>
        <source>Caso a Conta Contábil não seja informada aqui o sistema utilizará as definições de contabilização dentro do grupo do material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="420"/>
        <source>Gerar Matéria-Prima, conforme Ficha Técnica dos Produtos a Produzir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="424"/>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="428"/>
        <source>Procedência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="441"/>
        <source>Produção Conjunta (Consumo de Matéria-Prima e Outros Insumos por Ordem de Produção)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="450"/>
        <source>Data Início</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="453"/>
        <source>Ativar controle de Consumo de Insumos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="454"/>
        <source>Gerar Requisição Automática no Fechamento da OP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="455"/>
        <source>Ativar processo de Entrada de Matéria-Prima (Pesagem/Leitor)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="456"/>
        <source>Utiliza Unidade de Medida do Insumo Consumido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="457"/>
        <source>Exibir quantidade Programada na Entrada de Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="458"/>
        <source>Permitir Substituir Matéria Prima na Entrada de Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="459"/>
        <source>Bloqueia Matéria-Prima vencida na Entrada de Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="460"/>
        <source>Ativar validação Procedência da Matéria-Prima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="461"/>
        <source>Obrigatório Informar Ordem de Recebimento na OP (Matéria-Prima)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="465"/>
        <source>Limite dias Data Abate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="469"/>
        <source>Local Recebimento de Animais</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="477"/>
        <source>Processos de Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="480"/>
        <source>Inclui Processo Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="481"/>
        <source>Altera Processo Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="482"/>
        <source>Exclui Processo Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="492"/>
        <source>Sequência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="493"/>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="495"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="508"/>
        <source>Entrada</source>
        <translation type="unfinished">Entrada</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="496"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="509"/>
        <source>Saída</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="497"/>
        <source>Agrupar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="498"/>
        <source>Imprimir Etiqueta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="499"/>
        <source>Análise Resultado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="501"/>
        <source>Pesagem</source>
        <translation>Pesaje</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="503"/>
        <source>Ordem Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="504"/>
        <source>Custeio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="515"/>
        <source>Cód.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="516"/>
        <source>Estação Trabalho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="517"/>
        <source>Nome Computador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="527"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="529"/>
        <source>Controle de Lote Abate na OP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="531"/>
        <source>Ativar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="536"/>
        <source>Permite usuário controlar a ativação na OP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="537"/>
        <source>Comportamento Padrão</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="540"/>
        <source>Ativo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="540"/>
        <source>Inativo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="543"/>
        <source>Informar Lote Abate na Pesagem de Produção de Acordo com Exigências do Mercado Destino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="551"/>
        <source>Usuários</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="554"/>
        <source>Inclui Usuário</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="555"/>
        <source>Exclui Usuário</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="562"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="563"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="680"/>
        <source>Tipo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="564"/>
        <source>Operacional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="564"/>
        <source>Gerencial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="567"/>
        <source>1º</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="567"/>
        <source>2º</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="567"/>
        <source>3º</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="567"/>
        <source>4º</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="579"/>
        <source>Contabilidade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="589"/>
        <source>Mão de Obra (M.O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="591"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="600"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="623"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="657"/>
        <source>Conta Débito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="593"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="602"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="613"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="626"/>
        <source>Conta Crédito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="595"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="604"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="615"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="629"/>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="638"/>
        <source>Histórico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="598"/>
        <source>Custos Indiretos (C.I.F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="612"/>
        <source>(Conta Débito parametrizada no Grupo de Família)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="617"/>
        <source>Produto Acabado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="621"/>
        <source>Permite Fechamento Parcial de Ordens de Produção (Produtos em Elaboração)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="632"/>
        <source>Produção em Elaboração</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="642"/>
        <source>Inclui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="643"/>
        <source>Altera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="644"/>
        <source>Exclui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="653"/>
        <source>Família</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="655"/>
        <source>Grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="665"/>
        <source>Indicadores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="668"/>
        <source>Inclui Indicadores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="669"/>
        <source>Altera Indicadores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="670"/>
        <source>Exclui Indicador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="679"/>
        <source>Indicador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="686"/>
        <source>API Integração</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="690"/>
        <source>Utiliza API de Integração Brivanta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="693"/>
        <source>API</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="695"/>
        <source>Modo Operação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="696"/>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="696"/>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="698"/>
        <source>Gerenciar Integração</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="708"/>
        <source>Automação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="712"/>
        <source>Utiliza Esteira Automatizada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="715"/>
        <source>Aplipack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="715"/>
        <source>Asuan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="715"/>
        <source>Conexão Balança/Leitor Serial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="716"/>
        <source>Torfresma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="716"/>
        <source>WR Automação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="716"/>
        <source>Nenhum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="722"/>
        <source>Esteira</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="729"/>
        <source>Host Server Automação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="736"/>
        <source>Porta Automação</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="738"/>
        <location filename="../src/lines/U_LinhaProducaoDetalheRegras.cpp" line="279"/>
        <source>Timeout Pesagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="745"/>
        <source>Milisegundos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="754"/>
        <source>Modelo Pré-Etiqueta Produto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="757"/>
        <source>Modelo Pré-Etiqueta Quantidade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="760"/>
        <source>Modelo Etiqueta de Erro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="764"/>
        <source>Código Linha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="771"/>
        <source>Imprimir Etiqueta de Erro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="772"/>
        <source>Automatizar Leitura de Pré-Etiqueta na Saída de Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="773"/>
        <source>Utilizar Quantidade de Peças na Pré-Etiquetade Produto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="774"/>
        <source>Utilizar Etiqueta de Quantidade de Peças</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="775"/>
        <source>Utilizar ID Alfanumérico na Pré-Etiqueta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="776"/>
        <source>Utilizar Ordem de produção na Pré-Etiqueta de Produto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="783"/>
        <source>Controle Formação Lote </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="785"/>
        <source>Utilizar Peso Líquido do Produto na Pré Etiqueta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalhe.cpp" line="787"/>
        <source>Confirmar Quantidade de Peças na Pesagem Secundária</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheCodigos.cpp" line="66"/>
        <source>Empresa não cadastrada ou não permitida para o usuário.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheCodigos.cpp" line="90"/>
        <source>Objeto de Custo inválido ou não cadastrado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheCodigos.cpp" line="116"/>
        <source>Almoxarifado não cadastrado ou inativo no Sistema!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheCodigos.cpp" line="133"/>
        <source>Informe o Almoxarifado Produção!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheCodigos.cpp" line="143"/>
        <source>Endereço almoxarifado não cadastrado ou não pertence ao Almoxarifado Produção informado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheCodigos.cpp" line="173"/>
        <source>Etiqueta não Cadastrada no Sistema!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheCodigos.cpp" line="220"/>
        <source>ATENÇÃO! Lote não localizado. Por favor verfique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheCodigos.cpp" line="246"/>
        <source>ATENÇÃO! Procedência não localizada. Por favor verifique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheCodigos.cpp" line="290"/>
        <source>Tipo Movimentação inválida ou não cadastrada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheCodigos.cpp" line="307"/>
        <source>Almoxarifado inválido ou não cadastrado para essa empresa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheCodigos.cpp" line="335"/>
        <source>Tipo de Movimentação não Cadastrado no Sistema ou não Informada como Entrada!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheCodigos.cpp" line="400"/>
        <source>Conta Contabil não está ativa ou não está cadastrada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheCodigos.cpp" line="403"/>
        <source>Conta Contabil não é de ultimo nível ou não cadastrada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheCodigos.cpp" line="463"/>
        <source>Histórico não está cadastrado.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheGrades.cpp" line="151"/>
        <source>Deseja excluir o Registro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheGrades.cpp" line="185"/>
        <location filename="../src/lines/U_LinhaProducaoDetalheGrades.cpp" line="202"/>
        <location filename="../src/lines/U_LinhaProducaoDetalheGrades.cpp" line="227"/>
        <source>Deseja excluir registro?</source>
        <translation type="unfinished">¿Desea eliminar el registro?</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheGrades.cpp" line="270"/>
        <source>Confirmação</source>
        <translation type="unfinished">Confirmación</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheGrades.cpp" line="271"/>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation type="unfinished">Datos modificados. ¿Desea guardar el registro?</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheGrades.cpp" line="328"/>
        <source>Atenção! Para existir uma pesagem de saída marcada como Automática, é necessário ter um processo seguinte agrupado, cuja a Pesagem de Entrada seja Automática.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheRegras.cpp" line="287"/>
        <source>Timeout Ping</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korva::TF_LinhaProducaoDetalheBrivantaAPIContingencia</name>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="65"/>
        <source>Não foi possível ativar o modo Online, existe 1 log pendente</source>
        <translation>No fue posible activar el modo Online, existe 1 log pendiente</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="67"/>
        <source>Não foi possível ativar o modo Online, existem %1 logs pendentes</source>
        <translation>No fue posible activar el modo Online, existen %1 logs pendientes</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="73"/>
        <source>A reexecução parou: o serviço não respondeu (%1).</source>
        <translation>La reejecución se detuvo: el servicio no respondió (%1).</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="85"/>
        <source>Brivanta API - Contingência</source>
        <translation>Brivanta API - Contingencia</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="101"/>
        <source>Período de contingência</source>
        <translation>Período de contingencia</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="114"/>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="115"/>
        <source>Início</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="116"/>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="127"/>
        <source>Reexecutar Falhas</source>
        <translation>Reejecutar fallas</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="140"/>
        <source>%v de %m</source>
        <translation>%v de %m</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="143"/>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="240"/>
        <source>Logs Pendentes</source>
        <translation>Logs pendientes</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="188"/>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="189"/>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="190"/>
        <source>Data/Hora do envio</source>
        <translation>Fecha/Hora del envío</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="191"/>
        <source>Identificador</source>
        <translation>Identificador</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="192"/>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="193"/>
        <source>Mensagem Retorno</source>
        <translation>Mensaje de retorno</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="194"/>
        <source>JSON (Enviado)</source>
        <translation>JSON (Enviado)</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="195"/>
        <source>JSON (Retorno)</source>
        <translation>JSON (Retorno)</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="237"/>
        <source>API Offline</source>
        <translation>API Offline</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="239"/>
        <source>Ativar Modo Online</source>
        <translation>Activar modo Online</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="247"/>
        <source>API Online</source>
        <translation>API Online</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="249"/>
        <source>Ativar Modo Offline</source>
        <translation>Activar modo Offline</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="250"/>
        <source>Falhas Pendentes (online)</source>
        <translation>Fallas pendientes (online)</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="301"/>
        <source>Informe o motivo de contingência!</source>
        <translation>¡Informe el motivo de la contingencia!</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="312"/>
        <source>Linha de produção %1 não gravada: grave a linha antes de gerenciar a integração.</source>
        <translation>Línea de producción %1 no guardada: guarde la línea antes de gestionar la integración.</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="323"/>
        <source>A linha de produção já está em contingência: outro usuário abriu um período.</source>
        <translation>La línea de producción ya está en contingencia: otro usuario abrió un período.</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="397"/>
        <source>Reexecução concluída: %1 resolvida(s), %2 pendente(s).</source>
        <translation>Reejecución concluida: %1 resuelta(s), %2 pendiente(s).</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LinhaProducaoDetalheBrivantaAPIContingencia.cpp" line="436"/>
        <source>Operação Relizada com Sucesso!</source>
        <translation>¡Operación realizada con éxito!</translation>
    </message>
</context>
<context>
    <name>korva::TF_LinhaProducaoDetalheIndicadores</name>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="43"/>
        <source>Detalhes Linha de Produção - Indicadores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="58"/>
        <source>Indicador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="61"/>
        <source>Inclui Item Indicador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="62"/>
        <source>Exclui Item Indicador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="63"/>
        <source>Altera Item Indicador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="73"/>
        <source>Segmento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="74"/>
        <source>Limite Inferior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="75"/>
        <source>Faixa Inicial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="76"/>
        <source>Faixa Final</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="77"/>
        <source>Cor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="113"/>
        <source>Não há indicador disponível para esta linha.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="191"/>
        <source>É Necessário informar a Cor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="198"/>
        <source>Atenção! A Faixa Final deve ser maior ou igual à Faixa Inicial. Por favor verifique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="213"/>
        <source>Atenção! A Faixa %1 informada já está dentro de outro intervalo de faixa cadastrado. Por favor verifique.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="216"/>
        <source>Final</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="216"/>
        <source>Inicial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="256"/>
        <source>Deseja excluir registro?</source>
        <translation type="unfinished">¿Desea eliminar el registro?</translation>
    </message>
</context>
<context>
    <name>korva::TF_LinhaProducaoDetalheIndicadoresItens</name>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="263"/>
        <source>Vermelho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="263"/>
        <source>Laranja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="264"/>
        <source>Amarelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="264"/>
        <source>Verde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="265"/>
        <source>Verde Claro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="265"/>
        <source>Azul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="266"/>
        <source>Azul Claro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="266"/>
        <source>Roxo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="267"/>
        <source>Rosa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="267"/>
        <source>Marrom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="268"/>
        <source>Cinza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="268"/>
        <source>Preto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="269"/>
        <source>Branco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="277"/>
        <source>Detalhes Linha de Produção - Indicadores Itens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="292"/>
        <source>Segmento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="293"/>
        <source>Limite Inferior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="300"/>
        <source>Faixa Inicial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="301"/>
        <source>Faixa Final</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheIndicadores.cpp" line="315"/>
        <source>Cor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korva::TF_LinhaProducaoDetalheInsumos</name>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheInsumos.cpp" line="28"/>
        <source>Linha Produção Insumos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheInsumos.cpp" line="59"/>
        <source>Família</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheInsumos.cpp" line="60"/>
        <source>Grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheInsumos.cpp" line="61"/>
        <source>Conta Débito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheInsumos.cpp" line="120"/>
        <source>Conta Contabil não está ativa ou não está cadastrada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheInsumos.cpp" line="150"/>
        <source>Família não está cadastrada.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheInsumos.cpp" line="160"/>
        <location filename="../src/lines/U_LinhaProducaoDetalheInsumos.cpp" line="202"/>
        <source>Grupo não está cadastrado ou não está ativo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheInsumos.cpp" line="218"/>
        <source>É obrigatório informar o grupo! Por favor verifique!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheInsumos.cpp" line="220"/>
        <source>É obrigatório informar a família! Por favor verifique!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheInsumos.cpp" line="222"/>
        <source>É obrigatório informar a conta contábil de débito! Por favor verifique!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheInsumos.cpp" line="229"/>
        <source>Atenção! O grupo informado não está ativo! Por favor verifique!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheInsumos.cpp" line="243"/>
        <source>Atenção! Esta família e grupo já estão cadastrados para esta linha de produção! Por favor verifique!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korva::TF_LinhaProducaoDetalheProcesso</name>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="100"/>
        <source>Linha de Produção Detalhe Processos Produção</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="121"/>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="124"/>
        <source>Sequência</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="130"/>
        <source>Pesagem Entrada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="135"/>
        <source>Pesagem Saída</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="138"/>
        <source>Agrupar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="139"/>
        <source>Imprimir Etiqueta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="145"/>
        <source>Almoxarifado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="147"/>
        <source>Custeio - Análise Resultado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="158"/>
        <source>Incluir terminais de entrada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="158"/>
        <source>Incluir terminais de saída</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="159"/>
        <source>Excluir terminais de entrada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="159"/>
        <source>Excluir terminais de saída</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="170"/>
        <source>Altera Terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="181"/>
        <source>Cód.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="182"/>
        <source>Estação Trabalho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="183"/>
        <source>Nome Computador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="184"/>
        <source>Produtos Relacionados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="188"/>
        <source>Entrada</source>
        <translation type="unfinished">Entrada</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="188"/>
        <source>Saída</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="225"/>
        <source>Processo não cadastrado no sistema! Por favor, verifique! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="251"/>
        <source>Almoxarifado não cadastrado no Sistema! Por favor, verifique! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="288"/>
        <source>Atenção! É obrigatório informar uma sequência!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="290"/>
        <source>Atenção! É obrigatório informar um Processo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="292"/>
        <source>Atenção! O campo Agrupar deve ser preenchido!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="306"/>
        <source>Atenção! Este processo já está cadastrado para esta linha de produção!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="326"/>
        <source>Estação não cadastrada no Sistema ou já cadastrada para este processo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="374"/>
        <source>Deseja excluir o(s) registro(s) selecionado(s)?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korva::TF_LinhaProducaoDetalheProcessoTerminal</name>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="384"/>
        <source>Detalhes Estação de Trabalho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="392"/>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="393"/>
        <source>Estação Trabalho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="394"/>
        <source>Nome Computador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="397"/>
        <source>Incluir Produtos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="398"/>
        <source>Excluir Produtos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="407"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="408"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="409"/>
        <source>Und</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="471"/>
        <source>Estação não cadastrada no Sistema ou já cadastrada para este processo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/lines/U_LinhaProducaoDetalheProcesso.cpp" line="522"/>
        <source>Deseja excluir o(s) registro(s) selecionado(s)?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korva::TF_Localiza5</name>
    <message>
        <location filename="../src/forms/base/C_Localiza5.cpp" line="21"/>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Localiza5.cpp" line="29"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Localiza5.cpp" line="30"/>
        <source>Localiza um registro (F9)</source>
        <translation>Localiza un registro (F9)</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Localiza5.cpp" line="33"/>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Localiza5.cpp" line="34"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Localiza5.cpp" line="60"/>
        <source>Registro não encontrado.</source>
        <translation>Registro no encontrado.</translation>
    </message>
</context>
<context>
    <name>korva::TF_LoginLiberacaoPesagemDesossa</name>
    <message>
        <location filename="../src/station/U_LoginLiberacaoPesagemDesossa.cpp" line="18"/>
        <source>Login para Liberação</source>
        <translation>Inicio de Sesión para Liberación</translation>
    </message>
    <message>
        <location filename="../src/station/U_LoginLiberacaoPesagemDesossa.cpp" line="47"/>
        <source>Senha e usuário não combinam !</source>
        <translation>¡Usuario y contraseña no coinciden!</translation>
    </message>
</context>
<context>
    <name>korva::TF_MensagemPadrao</name>
    <message>
        <location filename="../src/core/U_MensagemPadrao.cpp" line="19"/>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location filename="../src/core/U_MensagemPadrao.cpp" line="33"/>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <location filename="../src/core/U_MensagemPadrao.cpp" line="35"/>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>korva::TF_Pesquisa5</name>
    <message>
        <location filename="../src/forms/base/C_Pesquisa5.cpp" line="18"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Pesquisa5.cpp" line="21"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
</context>
<context>
    <name>korva::TF_PesquisaGlobal5</name>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="68"/>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="69"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="70"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="71"/>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="79"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="72"/>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="73"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="74"/>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="75"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="80"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="81"/>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="82"/>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="76"/>
        <source>Pesquisar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="77"/>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_PesquisaGlobal5.cpp" line="78"/>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
</context>
<context>
    <name>korva::TF_PortaImpressao</name>
    <message>
        <location filename="../src/station/U_PortaImpressao.cpp" line="19"/>
        <source>Porta Impressão</source>
        <translation>Puerto Impresión</translation>
    </message>
    <message>
        <location filename="../src/station/U_PortaImpressao.cpp" line="22"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/station/U_PortaImpressao.cpp" line="23"/>
        <source>Confirma a Porta de Impressão</source>
        <translation>Confirma el Puerto de Impresión</translation>
    </message>
    <message>
        <location filename="../src/station/U_PortaImpressao.cpp" line="34"/>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <location filename="../src/station/U_PortaImpressao.cpp" line="61"/>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>¡El puerto de impresión no fue seleccionado!</translation>
    </message>
</context>
<context>
    <name>korva::TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../src/module/U_ProcessarContabilizacaoInconsistencia.cpp" line="33"/>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <location filename="../src/module/U_ProcessarContabilizacaoInconsistencia.cpp" line="38"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../src/module/U_ProcessarContabilizacaoInconsistencia.cpp" line="39"/>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
</context>
<context>
    <name>korva::TF_Relatorio_Default5</name>
    <message>
        <location filename="../src/forms/base/U_Relatorio_Default5.cpp" line="21"/>
        <source>Título do Relatório</source>
        <translation>Título del Informe</translation>
    </message>
    <message>
        <location filename="../src/forms/base/U_Relatorio_Default5.cpp" line="72"/>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <location filename="../src/forms/base/U_Relatorio_Default5.cpp" line="76"/>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <location filename="../src/forms/base/U_Relatorio_Default5.cpp" line="89"/>
        <source>Não foi possível iniciar a impressão do relatório.</source>
        <translation>No fue posible iniciar la impresión del informe.</translation>
    </message>
</context>
<context>
    <name>korva::TF_ResumoParadas</name>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="64"/>
        <source>Resumo de Paradas</source>
        <translation>Resumen de Paradas</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="73"/>
        <source>&amp;Consultar</source>
        <translation>&amp;Consultar</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="73"/>
        <source>Resume as paradas do período</source>
        <translation>Resume las paradas del período</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="74"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="74"/>
        <source>Imprime o resumo</source>
        <translation>Imprime el resumen</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="89"/>
        <source>De</source>
        <translation>Desde</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="90"/>
        <source>Até</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="91"/>
        <location filename="../src/station/U_ResumoParadas.cpp" line="108"/>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="109"/>
        <source>Turno</source>
        <translation>Turno</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="110"/>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="111"/>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="112"/>
        <source>Paradas</source>
        <translation>Paradas</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="113"/>
        <source>Tempo Total</source>
        <translation>Tiempo Total</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="114"/>
        <source>Maior Parada</source>
        <translation>Mayor Parada</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="143"/>
        <source>Todas</source>
        <translation>Todas</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="171"/>
        <source>A data final é anterior à data inicial!</source>
        <translation>¡La fecha final es anterior a la fecha inicial!</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="190"/>
        <source>Fora de turno</source>
        <translation>Fuera de turno</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="207"/>
        <source>Parada em aberto</source>
        <translation>Parada abierta</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="234"/>
        <source>%1 parada(s), %2 de parada</source>
        <translation>%1 parada(s), %2 de parada</translation>
    </message>
    <message>
        <location filename="../src/station/U_ResumoParadas.cpp" line="245"/>
        <source>Resumo de Paradas de %1 a %2</source>
        <translation>Resumen de Paradas de %1 a %2</translation>
    </message>
</context>
<context>
    <name>korva::TF_Single_Form5</name>
    <message>
        <location filename="../src/forms/base/C_Single_Form5.cpp" line="24"/>
        <location filename="../src/forms/base/C_Single_Form5.cpp" line="30"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Single_Form5.cpp" line="25"/>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>korva::TF_VerificaSenha</name>
    <message>
        <location filename="../src/station/U_VerificaSenha.cpp" line="19"/>
        <source>Login</source>
        <translation>Inicio de Sesión</translation>
    </message>
    <message>
        <location filename="../src/station/U_VerificaSenha.cpp" line="30"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../src/station/U_VerificaSenha.cpp" line="31"/>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location filename="../src/station/U_VerificaSenha.cpp" line="75"/>
        <source>Senha e usuário não combinam !</source>
        <translation>¡Contraseña y usuario no coinciden !</translation>
    </message>
</context>
<context>
    <name>korva::TFilter5</name>
    <message>
        <location filename="../src/forms/base/C_Filter5.cpp" line="20"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/forms/base/C_Filter5.cpp" line="21"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>korva::TGradeLoteAbate</name>
    <message>
        <location filename="../src/station/GradeLoteAbate.cpp" line="11"/>
        <source>Número Lote</source>
        <translation>Número Lote</translation>
    </message>
    <message>
        <location filename="../src/station/GradeLoteAbate.cpp" line="11"/>
        <source>Qtd de peças</source>
        <translation>Cant. de piezas</translation>
    </message>
</context>
<context>
    <name>korva::TLogIntegracaoLinha</name>
    <message>
        <location filename="../src/integration/U_LogIntegracaoLinha.cpp" line="30"/>
        <source>Log da Integração</source>
        <translation>Log de la integración</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LogIntegracaoLinha.cpp" line="39"/>
        <source>Atualizar</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LogIntegracaoLinha.cpp" line="40"/>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LogIntegracaoLinha.cpp" line="59"/>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LogIntegracaoLinha.cpp" line="60"/>
        <source>Data/Hora</source>
        <translation>Fecha/Hora</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LogIntegracaoLinha.cpp" line="61"/>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LogIntegracaoLinha.cpp" line="62"/>
        <source>Identificador</source>
        <translation>Identificador</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LogIntegracaoLinha.cpp" line="63"/>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LogIntegracaoLinha.cpp" line="64"/>
        <source>Mensagem Retorno</source>
        <translation>Mensaje de retorno</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LogIntegracaoLinha.cpp" line="65"/>
        <source>Substituído por</source>
        <translation>Sustituido por</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LogIntegracaoLinha.cpp" line="66"/>
        <source>JSON (Enviado)</source>
        <translation>JSON (Enviado)</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LogIntegracaoLinha.cpp" line="67"/>
        <source>JSON (Retorno)</source>
        <translation>JSON (Retorno)</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LogIntegracaoLinha.cpp" line="71"/>
        <source>Resposta do serviço ao registro escolhido</source>
        <translation>Respuesta del servicio al registro elegido</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LogIntegracaoLinha.cpp" line="99"/>
        <source>Fora de contingência (últimos %1 dias)</source>
        <translation>Fuera de contingencia (últimos %1 días)</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LogIntegracaoLinha.cpp" line="114"/>
        <source>Contingência %1: %2 a %3 - %4</source>
        <translation>Contingencia %1: %2 a %3 - %4</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LogIntegracaoLinha.cpp" line="116"/>
        <source>Contingência %1: desde %2, em aberto - %3</source>
        <translation>Contingencia %1: desde %2, abierta - %3</translation>
    </message>
    <message>
        <location filename="../src/integration/U_LogIntegracaoLinha.cpp" line="150"/>
        <source>Situação: %1
Mensagem: %2

JSON (Retorno):
%3</source>
        <translation>Situación: %1
Mensaje: %2

JSON (Retorno):
%3</translation>
    </message>
</context>
<context>
    <name>korva::tBrivantaApi</name>
    <message>
        <location filename="../src/integration/EnderecoApi.cpp" line="12"/>
        <source>Porta de comunicação não detectada na url BrivantaAPI&quot; Por favor verifique</source>
        <translation>Puerto de comunicación no detectado en la url BrivantaAPI&quot; Por favor verifique</translation>
    </message>
    <message>
        <location filename="../src/integration/U_BrivantaAPI.cpp" line="133"/>
        <source>Recurso %1 não parametrizado na BrivantaAPI! Por forvor verifique</source>
        <translation>¡Recurso %1 no parametrizado en la BrivantaAPI! Por favor verifique</translation>
    </message>
    <message>
        <location filename="../src/integration/U_BrivantaAPI.cpp" line="336"/>
        <source>Ordem de Compra Integração não Informada!</source>
        <translation>¡Orden de compra de integración no informada!</translation>
    </message>
    <message>
        <location filename="../src/integration/U_BrivantaAPI.cpp" line="344"/>
        <source>A linha de produção %1 está em modo Offline sem período de contingência aberto: a operação não foi registrada. Abra a contingência da linha em &quot;Gerenciar Integração&quot;.</source>
        <translation>La línea de producción %1 está en modo Offline sin período de contingencia abierto: la operación no fue registrada. Abra la contingencia de la línea en &quot;Gerenciar Integração&quot;.</translation>
    </message>
    <message>
        <location filename="../src/integration/U_BrivantaAPI.cpp" line="357"/>
        <source>O modo de operação da linha de produção %1 mudou durante a operação. Tente novamente.</source>
        <translation>El modo de operación de la línea de producción %1 cambió durante la operación. Intente nuevamente.</translation>
    </message>
    <message>
        <location filename="../src/integration/U_BrivantaAPI.cpp" line="439"/>
        <source>Chave &quot;%1&quot; inválida no log de integração %2</source>
        <translation>Clave &quot;%1&quot; inválida en el log de integración %2</translation>
    </message>
</context>
</TS>
